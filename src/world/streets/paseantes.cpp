// The passer-by draw of the ordinary streets (timer 0 of obj_creacion_npcs). The passers-by
// bring it with them: the kinds, the count drawn and the pick among the room's obj_spawn_npc.
#include "world/streets/streets.h"

namespace lira {

void sorteo_paseantes(obj_creacion_npcs& /*spawner*/) {}

}  // namespace lira

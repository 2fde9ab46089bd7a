// A picture shown by its name: the poses of her, of the people in the rooms and of the speakers
// of a line. Poses are kept as picture NAMES (std::string); the shown picture is the runtime's
// sprite_index.
#pragma once
#include <string>

#include "runtime/entity.h"

namespace lira {

// Shows the picture `name` on `e`. A name that is not loaded leaves the picture as it was.
// from_frame >= 0 also sets the picture frame.
void set_pose(rt::Entity& e, const std::string& name, double from_frame = -1);
// The name of the picture shown, or "" when none.
std::string pose_of(const rt::Entity& e);
inline bool pose_is(const rt::Entity& e, const char* name) { return pose_of(e) == name; }

}  // namespace lira

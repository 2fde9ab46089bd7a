#pragma once
// The game's music tracks and effects, each rendered from scratch by one function.
#include "assets/sound/synth.h"

namespace lira::assets::tracks {

// Music: stereo, whole loops (the last frame flows into the first).
synth::Stereo titulo();
synth::Stereo casa();
synth::Stereo calles();
synth::Stereo autobus();
synth::Stereo autobus_interior();
synth::Stereo comisaria();
synth::Stereo interrogatorio();
synth::Stereo celda();
synth::Stereo bar();
synth::Stereo tienda();
synth::Stereo hospital();
synth::Stereo consulta();
synth::Stereo operacion();
synth::Stereo iglesia();

// Effects: mono.
synth::Mono puerta_casa();
synth::Mono desplome();
synth::Mono celda_puerta();
synth::Mono llave();
synth::Mono taladro();
synth::Mono telefono();
synth::Mono bus_parada();
synth::Mono bus_salida();
synth::Mono bebe();
synth::Mono nevera_fin();
synth::Mono mendigo();
synth::Mono sirena();
synth::Mono moneda();
synth::Mono premio();
synth::Mono disparo();

}  // namespace lira::assets::tracks

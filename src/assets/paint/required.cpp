/*
 * Keeps a fixed table of picture names, each with the fewest frames it must have and the group it
 * is filed under, and offers two ways into it. required_pictures() hands out the whole table as a
 * view, and picture_group() looks up a single name. The table is constant and both functions only
 * read it, so they can be called in any order.
 */
#include "assets/paint/required.h"

#include <array>

namespace lira::assets {
namespace {

// Frames the game reads: the fridge holds frame 8, the telephone loops 4..10 and rests on 11,
// walks have at least six; everything else needs its first frame at least.
constexpr RequiredPicture kRequired[] = {
    // Lira
    {"spr_mujer_quieta_inicio", 1, "lira"}, {"spr_mujer_andar_inicio", 6, "lira"},
    {"spr_mujer_quieta_normal", 1, "lira"}, {"spr_mujer_andar_normal", 6, "lira"}, {"spr_mujer_hablar_normal", 2, "lira"},
    {"spr_mujer_quieta_leche", 1, "lira"}, {"spr_mujer_andar_leche", 6, "lira"},
    {"spr_mujer_quieta_bolso", 1, "lira"}, {"spr_mujer_andar_bolso", 6, "lira"}, {"spr_mujer_hablar_bolso", 2, "lira"},
    {"spr_mujer_quieta_celda", 1, "lira"},
    {"spr_abrir_nevera", 9, "lira"}, {"spr_mujer_leche_desplomandose", 2, "lira"},
    {"spr_mujer_normal_levantandose", 2, "lira"}, {"spr_mujer_hablar_cabina", 12, "lira"}, {"spr_abrir_puerta", 2, "lira"},
    {"spr_mujer_sentada", 1, "lira"}, {"spr_mujer_sentada_mirar", 1, "lira"}, {"spr_mujer_sentada_golpe", 2, "lira"},
    {"spr_mujer_bolso_levantandose", 2, "lira"},
    {"spr_sentada_int", 1, "lira"}, {"spr_sentada_hablar", 2, "lira"}, {"spr_sentada_asustada", 2, "lira"},
    {"spr_sentada_acoso", 2, "lira"},
    {"spr_lira_silla_h_sentandose", 2, "lira"}, {"spr_lira_silla_h_quieta", 1, "lira"}, {"spr_lira_silla_h_hablar", 2, "lira"},
    {"spr_bar_sentarse", 2, "lira"}, {"spr_bar_quieta", 1, "lira"}, {"spr_bar_hablar", 2, "lira"},
    {"spr_bar_quieta_vaso", 1, "lira"}, {"spr_bar_hablar_vaso", 2, "lira"}, {"spr_bar_coger_vaso", 2, "lira"},
    {"spr_bar_beber", 2, "lira"}, {"spr_bar_lira_maquina", 1, "lira"}, {"spr_bar_lira_maquina_echar", 2, "lira"},
    {"spr_manos_arriba", 1, "lira"},
    {"spr_sacar_gas", 2, "lira"}, {"spr_sacar_pistola", 2, "lira"}, {"spr_sacar_cuchillo", 2, "lira"},
    {"spr_atacar_gas", 2, "lira"}, {"spr_atacar_pistola", 2, "lira"}, {"spr_atacar_cuchillo", 2, "lira"},
    {"spr_muerte_normal", 2, "lira"}, {"spr_muerte_gas", 2, "lira"}, {"spr_muerte_pistola", 2, "lira"},
    {"spr_muerte_cuchillo", 2, "lira"},
    {"spr_final_quieta", 1, "lira"}, {"spr_final_hablar", 2, "lira"}, {"spr_final_ojos", 1, "lira"},
    {"spr_final_triste", 2, "lira"},
    // Interface
    {"spr_raton_base", 1, "interfaz"}, {"spr_raton_mirar", 1, "interfaz"}, {"spr_raton_hablar", 1, "interfaz"},
    {"spr_raton_coger", 1, "interfaz"}, {"spr_accion_activa", 3, "interfaz"}, {"spr_inventario", 3, "interfaz"},
    {"spr_inventario_general", 1, "interfaz"}, {"spr_dinero_ui", 1, "interfaz"},
    {"spr_foto_hijo", 1, "interfaz"}, {"spr_formulario", 1, "interfaz"}, {"spr_formulario_2", 1, "interfaz"},
    {"spr_llaves", 1, "interfaz"}, {"spr_botella", 1, "interfaz"}, {"spr_tabaco", 1, "interfaz"},
    {"spr_bote_gas", 1, "interfaz"}, {"spr_cuchillo", 1, "interfaz"}, {"spr_pistola", 1, "interfaz"},
    {"spr_dinero", 1, "interfaz"},
    {"spr_banda_dialogo", 1, "interfaz"}, {"spr_banda_opcion", 1, "interfaz"}, {"spr_negro", 1, "interfaz"},
    {"spr_pasar_texto", 1, "interfaz"}, {"spr_volumen", 2, "interfaz"},
    // Logo and title
    {"spr_logo", 1, "titulo"}, {"spr_titulo", 1, "titulo"},
};

}  // namespace

// The span points straight at kRequired, which lives as long as the program, so callers may keep
// it and nothing is copied. A row holds a count and not the last index: reading frame 8 needs a
// count of 9.
std::span<const RequiredPicture> required_pictures() { return kRequired; }

// Scans from the top and stops at the first equal name, so if a name stood twice the earlier row
// would decide its group. The returned view points at a string literal and stays valid whatever
// happens to the argument.
std::string_view picture_group(std::string_view name) {
    for (const auto& r : kRequired)
        if (r.name == name) return r.group;
    // Reached by a name that differs in a single letter or in case, and by an empty one, since no
    // row has an empty name. spr_dinero gives interfaz, but Spr_dinero ends up here.
    return "otros";
}

}  // namespace lira::assets

/*
 * Connects the player, the things she can use and the pointer controls to the rest of the game.
 * install_player fills the slots of Game::ganchos, so that code in the folders below can stop her,
 * pose her or change animation speeds without including these headers. It then registers the kinds
 * with the world and adds the pictures and the sound they need to the game's lists. The lambdas
 * capture nothing: they find the player, or cast the entity they are given, at the moment of the
 * call.
 */
#include "frame/game.h"
#include "frame/pose.h"
#include "player/control_ui.h"
#include "player/interactables.h"
#include "player/nombres_visibles.h"
#include "player/pausa.h"
#include "player/player.h"
#include "player/walk_grid.h"

namespace lira {

namespace {

// What the folders below ask of her and of the interactables (Game::ganchos).
void poner_ganchos(Game::Ganchos& g) {
  g.velocidad_de_ella = [](rt::World& w, double s) {
    // The player animates at vel_animacion (scaled by the pacing); set both so that the new
    // speed shows on this very frame.
    for (obj_player* p : w.all<obj_player>()) {
      // The unscaled speed is kept apart from the scaled one: with s = 0.4 and vel_obj = 0.5,
      // image_speed becomes 0.2.
      p->vel_animacion = s;
      p->image_speed = s * game(w).st.vel_obj;
    }
  };
  g.tomar_pantalla = acabar_paseo;
  g.parar = [](rt::World& w) {
    if (obj_player* p = the_player(w)) {
      if (p->moviendose == 1) {
        // Also resets encola to "yo", so the approach she was on opens nothing later; on a blocked
        // cell she is first moved to the next free point of her path.
        parar_en_el_sitio(*p);
      } else {
        // Here encola is not reset.
        p->path_end();
      }
    }
  };
  g.andando = [](rt::World& w) {
    const obj_player* p = the_player(w);
    return p && p->moviendose == 1;
  };
  g.pose_hablar = [](rt::World& w) {
    if (obj_player* p = the_player(w)) {
      set_pose(*p, p->base_hablar);
      p->vel_animacion = game(w).st.velocidad_animaciones;
    }
  };
  g.pose_quieta = [](rt::World& w, bool parada) {
    if (obj_player* p = the_player(w)) {
      set_pose(*p, p->base_actual);
      // Otherwise the resting pose plays on at the speed she already had.
      if (parada) p->vel_animacion = 0;
    }
  };
  g.reposo = [](const rt::Entity& e) {
    const auto* i = dynamic_cast<const Interactable*>(&e);
    return i ? i->base_actual : std::string();
  };
  // Returns false, with nothing changed, when the entity is no Interactable. A character's
  // image_speed follows in obj_npc_base::on_step, which holds it at 0 while parada is set.
  g.velocidad = [](rt::Entity& e, double v) {
    auto* i = dynamic_cast<Interactable*>(&e);
    if (i) i->vel_animacion = v;
    return i != nullptr;
  };
}

}  // namespace

// Registers this folder's kinds, the hooks the folders below call and the pictures it needs.
void install_player(rt::World& world, Game& game) {
  poner_ganchos(game.ganchos);
  world.add_kind<obj_player>();
  world.add_kind<obj_obstaculo>();
  world.add_kind<obj_obstaculo_caja>();
  world.add_kind<obj_npc_colision>();
  world.add_kind<obj_del_interfaz>();
  world.add_kind<obj_accion_activa>();
  world.add_kind<obj_control_ui>();
  world.add_kind<obj_npc_base>();
  world.add_kind<obj_objeto_base>();
  world.add_kind<obj_puerta_base>();
  world.add_kind<obj_nombres_visibles>();
  world.add_kind<obj_pausa>();
  world.add_kind<obj_menu_pausa>();

  // Obstacles and collision boxes are invisible; their box is made here, not painted.
  if (!world.assets().find_sprite(spr_obstaculo))
    world.assets().add_sprite(rt::Sprite::rectangle(spr_obstaculo, 16, 16, rt::c_black, 255, 0, 0));

  // Pictures are looked up by name, so a new row in kHandPictures or a new pose in kCoger needs
  // its name here too. Without its hand picture an item would leave nothing at the pointer,
  // because obj_control_ui::on_draw hides the cursor as soon as dibujo_en_mano gives a name.
  for (const char* s : {
           "spr_raton_base", "spr_raton_mirar", "spr_raton_hablar", "spr_raton_coger", "spr_accion_activa",
           "spr_dinero", "spr_llaves", "spr_foto_hijo", "spr_formulario", "spr_formulario_2", "spr_botella",
           "spr_tabaco", "spr_bote_gas", "spr_cuchillo", "spr_pistola",
           spr_mujer_quieta_celda, spr_mujer_quieta_inicio, spr_mujer_andar_inicio, spr_mujer_andar_leche,
           "spr_mujer_quieta_normal", "spr_mujer_andar_normal", "spr_mujer_hablar_normal",
           "spr_mujer_quieta_leche", "spr_mujer_quieta_bolso", "spr_mujer_andar_bolso",
           "spr_mujer_hablar_bolso", "spr_abrir_nevera", "spr_mujer_leche_desplomandose",
           "spr_mujer_normal_levantandose", "spr_mujer_hablar_cabina", "spr_abrir_puerta",
           "spr_mujer_sentada", "spr_mujer_sentada_mirar", "spr_mujer_sentada_golpe",
           "spr_mujer_bolso_levantandose", "spr_sentada_int", "spr_sentada_asustada", "spr_sentada_acoso",
           "spr_lira_silla_h_sentandose", "spr_lira_silla_h_quieta", "spr_bar_sentarse", "spr_bar_quieta",
           "spr_bar_coger_vaso", "spr_bar_beber", "spr_sacar_gas", "spr_sacar_pistola", "spr_sacar_cuchillo",
           "spr_atacar_gas", "spr_atacar_pistola", "spr_atacar_cuchillo", "spr_muerte_gas",
           "spr_muerte_pistola", "spr_muerte_cuchillo", "spr_muerte_normal", "spr_final_quieta",
           "spr_final_ojos", "spr_final_triste"})
    game.required_sprites.push_back(s);
  game.required_sounds.push_back("snd_desplome");
}

}  // namespace lira

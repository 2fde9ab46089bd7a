// The street table (namesakes, titles, décor sets), the street sign's phases, colours and place
// on screen, the décor layers and the street music.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "conversation/dialogo.h"
#include "frame/sound.h"
#include "frame/target_street.h"
#include "frame/text.h"
#include "inventory/inventario.h"
#include "streets/fixture.h"

namespace lira::test {
namespace {

// Compares the table with itself, row by row, so a new street has to bring its own pair of class
// and letter, a title its class admits, and church doors at the sides it lists.
TEST(StreetTable, ClassAndLetterNameExactlyOneStreetWhoseNamesakeTheyDescribe) {
  for (const TargetStreetRow& row : target_street_rows()) {
    SCOPED_TRACE(std::string(row.room));
    int same = 0;
    // The inner loop meets the row itself too, so a count of 1 means that no other street shares
    // the pair; two streets with one class and letter would each count 2.
    for (const TargetStreetRow& other : target_street_rows())
      if (other.pista_1_calle == row.pista_1_calle && other.pista_2_calle == row.pista_2_calle) ++same;
    EXPECT_EQ(same, 1);
    // The clue letter is the first letter of the given name, the title left aside.
    ASSERT_FALSE(row.given_name.empty());
    // Takes a single byte, which in UTF-8 is a whole letter only for an unaccented initial: a
    // given name starting with Á would yield half a character here.
    EXPECT_EQ(row.given_name.substr(0, 1), row.pista_2_calle);
    EXPECT_FALSE(row.surname.empty());
    // A title that goes with the class.
    const std::map<std::string_view, std::set<std::string_view>> titles = {
        {"Santo", {"St."}}, {"Doctor", {"Dr."}}, {"Noble", {"Mr.", "Mrs."}}};
    // A class outside the three makes at() throw, which fails the test there and leaves the rows
    // after it unchecked.
    EXPECT_TRUE(titles.at(row.pista_1_calle).contains(row.label_title));
    // A church door on a house for every side the row allows, and only there.
    for (int side = 0; side < 3; ++side) {
      // Only the first side_count entries of sides count; whatever lies beyond them is ignored.
      // door_x is indexed in the order of kSides, and 0 in it means no door on that side.
      const bool allowed = std::find(row.sides.begin(), row.sides.begin() + row.side_count, kSides[side]) !=
                           row.sides.begin() + row.side_count;
      EXPECT_EQ(row.door_x[side] > 0, allowed) << kSides[side];
    }
    // Left, centre and right in that order along the street.
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b)
        if (row.door_x[a] > 0 && row.door_x[b] > 0) {
          // Sides without a door are skipped, so a row with only a left and a right door still has
          // those two compared.
          EXPECT_LT(row.door_x[a], row.door_x[b]);
        }
  }
}

// The three swapped pairs are 3 with 7, 4 with 12 and 5 with 8: calle_3 wears set 7 and calle_7
// wears set 3. The other nine streets wear the set of their own number.
TEST(StreetTable, SignsAndLabelsCarryTheTitlesAsWrittenAndTheDecorSetsSwapThreePairs) {
  struct Case {
    const char* room;
    const char* sign;
    const char* label;
    int decor;
  };
  // Sign and label can't be derived from one another: calle_8 has no title on its sign but "Dr."
  // on its label, and the dots and spaces after MR and MRS vary. The # parts the sign's two lines,
  // which are drawn as separate texts.
  const Case cases[] = {
      {"calle_1", "CALLE#MR. JOAQUÍN LASARTE", "Mr.Joaquín Lasarte", 1},
      {"calle_2", "CALLE#SAN PLÁCIDO VALDEOLMOS", "St.Plácido Valdeolmos", 2},
      {"calle_3", "CALLE#DOCTOR AMANCIO FERRÁN", "Dr.Amancio Ferrán", 7},
      {"calle_4", "CALLE#SAN RUFINO ESCALADA", "St.Rufino Escalada", 12},
      {"calle_5", "CALLE#MR MATÍAS VILLALBA", "Mr.Matías Villalba", 8},
      {"calle_6", "CALLE#SAN BALTASAR MOREDA", "St.Baltasar Moreda", 6},
      {"calle_7", "CALLE#DOCTOR GONZALO IBARRA", "Dr.Gonzalo Ibarra", 3},
      {"calle_8", "CALLE#NÉSTOR GALINDO", "Dr.Néstor Galindo", 5},
      {"calle_9", "CALLE#FERMÍN AZCONA", "Dr.Fermín Azcona", 9},
      {"calle_10", "CALLE#SAN JACINTO ALBARRÁN", "St.Jacinto Albarrán", 10},
      {"calle_11", "CALLE#DOCTOR ROGELIO MONTALBÁN", "Dr.Rogelio Montalbán", 11},
      {"calle_12", "CALLE#MRS.AMPARO DE RIOFRÍO", "Mrs.Amparo de Riofrío", 4},
      {"calle_13", "CALLE#MR.SEBASTIÁN OYARZUN", "Mr.Sebastián Oyarzun", 13},
      {"calle_14", "CALLE#SAN SEVERINO LUCENA", "St.Severino Lucena", 14},
      {"calle_15", "CALLE#MISTER TOMÁS ECHAGÜE", "Mr.Tomás Echagüe", 15},
  };
  // The city's names are its own in every language: only the words around them change.
  Harness h;
  Catalogue& cat = catalogue(h.game());
  std::set<int> sets;
  for (const Case& c : cases) {
    const TargetStreetRow* row = street_row(c.room);
    ASSERT_NE(row, nullptr) << c.room;
    // The sign must come out the same in both languages, while the label changes its opening
    // words. The language is set before either text is asked for, since both are read in the
    // current one.
    for (const auto& [idioma, ir_a] : {std::pair{"es", "Ir a Calle "}, std::pair{"en", "Go to Calle "}}) {
      ASSERT_TRUE(cat.set_language(idioma));
      EXPECT_EQ(cat.text(Table::ui, "letrero_calle", h.st(), {street_sign_name(*row)}), c.sign) << idioma;
      EXPECT_EQ(passage_label(h.world(), c.room), std::string(ir_a) + c.label);
    }
    EXPECT_EQ(decor_set_of(c.room), c.decor) << c.room;
    sets.insert(c.decor);
  }
  // Fifteen streets giving fifteen different numbers means that no set is worn twice.
  EXPECT_EQ(sets.size(), 15u);
  // Accented letters take more than one byte in UTF-8, so capitals made byte by byte would leave
  // them small; letters already capital must stay as they are.
  EXPECT_EQ(upper_case("ñandú über ÁÉÍÓÚ"), "ÑANDÚ ÜBER ÁÉÍÓÚ");
  // The special streets have no row, so whoever calls street_row with any room must be ready for a
  // null.
  for (const char* special : {"calle_lira", "calle_comisaria", "calle_hospital"}) EXPECT_EQ(street_row(special), nullptr);
}

class Sign : public City {
 protected:
  obj_calle_1_senales* sign() { return h->first<obj_calle_1_senales>(); }
  // The sign's text lines as the last frame drew them.
  std::vector<rt::RecordingRenderer::Call> drawn() {
    // Gathers copies, in drawing order, so the result still holds after later frames. Filtering by
    // font keeps the other texts on screen out of the count.
    std::vector<rt::RecordingRenderer::Call> out;
    for (const auto& c : h->renderer().calls)
      if (c.type == rt::RecordingRenderer::Call::text && c.font == kStreetFont) out.push_back(c);
    return out;
  }
};

// mostrar runs 0 waiting, 1 fading in, 2 held, 3 fading out, 4 done. At 60 frames a second the
// wait is 180 frames and the hold 150; with two fades of about 19 that makes some 368, so 600
// frames reach well into the last phase.
TEST_F(Sign, WaitsThreeSecondsFadesInHoldsFadesOutAndStays) {
  h->enter("calle_7", "calle_6");
  obj_calle_1_senales* s = sign();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->letrero(), "CALLE#DOCTOR GONZALO IBARRA");
  EXPECT_EQ(s->altura, 20);
  std::map<int, int> frames_in;  // phase -> frames spent in it
  for (int f = 0; f < 600; ++f) {
    // Counted before the tick, so the phase, the alpha and the recorded texts all belong to the
    // same finished frame.
    ++frames_in[s->mostrar];
    if (s->mostrar == 0 || s->mostrar == 4) {
      EXPECT_EQ(s->image_alpha, 0) << "frame " << f;
      EXPECT_TRUE(drawn().empty()) << "frame " << f;
    }
    if (s->mostrar == 2) {
      EXPECT_GT(s->image_alpha, 0.95);
      EXPECT_FALSE(drawn().empty());
    }
    h->tick();
  }
  // The entering frame was the first of the wait.
  EXPECT_NEAR(frames_in[0], 180, 1);
  EXPECT_NEAR(frames_in[1], 19, 1);
  EXPECT_NEAR(frames_in[2], 150, 1);
  EXPECT_NEAR(frames_in[3], 19, 1);
  // Done does not mean destroyed: the sign stays in the room in phase 4 and draws nothing.
  EXPECT_EQ(s->mostrar, 4);
  EXPECT_TRUE(s->alive());
}

TEST_F(Sign, ThreeNeonColoursAtTheirOffsetsCentredOnTheView) {
  entrar("calle_12", "calle_11");
  obj_calle_1_senales* s = sign();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(h->until([&] { return s->mostrar == 2; }, 400));
  h->tick();
  const rt::View& v = h->world().view();
  const double cx = v.x + v.w / 2.0;
  // Each colour pass draws both lines; the first line's anchor tells the pass's offset.
  struct Pass {
    rt::Color color;
    double dx, dy;
  };
  // In drawing order: a dark copy one pixel below, three bright ones to the left, right and above,
  // and the light one on top with no offset, which serves as the reference for the rest.
  const Pass passes[] = {{{200, 63, 77}, 0, 1}, {{255, 77, 96}, -1, 0}, {{255, 77, 96}, 1, 0}, {{255, 77, 96}, 0, -1},
                         {{255, 161, 177}, 0, 0}};
  const auto calls = drawn();
  // Five passes of two lines make ten calls; this has to stop the test if it fails, because the
  // indexing below relies on it.
  ASSERT_EQ(calls.size(), 2u * std::size(passes));
  // Call 9 is the light pass's name and call 8 its "CALLE". The sideways offset is measured on the
  // name and the vertical one on "CALLE": for pass 1, calls[3].x - calls[9].x must be -1.
  const double x0 = calls.back().x, y0 = calls[calls.size() - 2].y;  // the light pass's lines
  for (std::size_t i = 0; i < std::size(passes); ++i) {
    const auto& first = calls[2 * i];
    EXPECT_EQ(first.what, "CALLE");
    EXPECT_EQ(calls[2 * i + 1].what, "MRS.AMPARO DE RIOFRÍO");
    EXPECT_EQ(first.color, passes[i].color) << i;
    EXPECT_NEAR(calls[2 * i + 1].x - x0, passes[i].dx, 1e-9) << i;
    EXPECT_NEAR(first.y - y0, passes[i].dy, 1e-9) << i;
    EXPECT_EQ(first.xscale, kStreetTextScale);
    EXPECT_EQ(first.yscale, kStreetTextScale);
    EXPECT_NEAR(first.alpha, s->image_alpha, 1e-9);
  }
  // Centred on the view and on the height 20 of the street's name.
  const auto& name = calls.back();
  const rt::Font* f = h->world().assets().find_font(kStreetFont);
  ASSERT_NE(f, nullptr);
  // The text is anchored at its left edge and width_of gives the unscaled width, so half the
  // scaled width is added to reach the middle.
  EXPECT_NEAR(name.x + f->width_of(name.what) * kStreetTextScale / 2, cx, 1);
  EXPECT_LT(calls[calls.size() - 2].y, 20);
  EXPECT_GT(name.y, 14);
}

TEST_F(Sign, ALineBoxOverItsHeightHoldsTheSignUnseenWhereItIsUntilTheScreenClears) {
  entrar("calle_10", "calle_9");
  obj_calle_1_senales* s = sign();
  ASSERT_TRUE(h->until([&] { return s->mostrar == 2; }, 400));
  h->frames(20);
  // The frames left of the hold, about 130 of its 150 after the 20 just run.
  const int left = s->alarm[1];
  // A line of dialogue: its band across the top of the view, over the name.
  auto* line = h->world().create<obj_dialogo_base>(0, 0);
  line->image_alpha = 1;
  // Twice the length of the hold: a sign that kept counting under the line would have finished its
  // fade-out by now.
  for (int f = 0; f < 300; ++f) {
    h->tick();
    ASSERT_TRUE(drawn().empty()) << "frame " << f << ": drawn under the line or moved into the scene";
  }
  EXPECT_EQ(s->mostrar, 2) << "its showing time waited";
  EXPECT_NEAR(s->alarm[1], left, 2);
  h->world().destroy(*line);
  h->tick();
  ASSERT_FALSE(drawn().empty()) << "back when the line is gone";
  EXPECT_LT(drawn().front().y, 20) << "at its own height";
  // Fading waits too: covered halfway through its fade-out, it is as faint when it comes back.
  ASSERT_TRUE(h->until([&] { return s->mostrar == 3 && s->image_alpha < 0.5; }, 400));
  const double alpha = s->image_alpha;
  line = h->world().create<obj_dialogo_base>(0, 0);
  line->image_alpha = 1;
  h->frames(60);
  // Exact equality, since a paused fade must not take even one step; 60 frames would be enough for
  // three whole fades.
  EXPECT_EQ(s->image_alpha, alpha);
  h->world().destroy(*line);
  ASSERT_TRUE(h->until([&] { return s->mostrar == 4; }, 40));

  // The open inventory panel reaches up over the name as well.
  entrar("calle_11", "calle_10");
  // The sign belongs to its room, so the pointer is fetched anew after the change.
  s = sign();
  ASSERT_TRUE(h->until([&] { return s->mostrar == 2; }, 400));
  auto* inv = h->first<obj_inventario>();
  ASSERT_NE(inv, nullptr);
  inv->abrir();
  h->tick();
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(s->mostrar, 2);
  inv->cerrar();
  h->tick();
  EXPECT_FALSE(drawn().empty()) << "back when the panel closes";
}

TEST_F(Sign, EveryOrdinaryStreetGivesItsDecorTheSetOfItsRow) {
  for (const TargetStreetRow& row : target_street_rows()) {
    const std::string room(row.room);
    h->enter(room, "????");
    // The number comes from the row's set and not from the room: calle_3, with set 7, must show
    // spr_calle_7_luces. The kinds keep calle_1 in their names in every ordinary street; only
    // their pictures change.
    const std::string k = "spr_calle_" + std::to_string(row.decor_set);
    for (const auto& [kind, sprite] : std::vector<std::pair<const char*, std::string>>{
             {"obj_calle_1_luces", k + "_luces"}, {"obj_calle_1_luces_2", k + "_luces_2"},
             {"obj_calle_1_farolas", k + "_farolas"}}) {
      rt::Entity* e = h->first(kind);
      ASSERT_NE(e, nullptr) << room << " " << kind;
      EXPECT_EQ(pose_of(*e), sprite) << room;
      EXPECT_EQ(e->x, 0);
      EXPECT_EQ(e->y, 0);
    }
    // The second lights sit behind everyone, the lamps in front of her.
    EXPECT_GT(h->first("obj_calle_1_luces_2")->depth, 160 - 154);
    // A smaller depth is drawn nearer the front, so with her at 6 the second lights need more and
    // the lamps less.
    EXPECT_LT(h->first("obj_calle_1_farolas")->depth, 160 - 154);
    EXPECT_EQ(h->count<obj_calle_1_senales>(), 1) << room;
    EXPECT_EQ(h->count<obj_creacion_npcs>(), 1) << room;
  }
}

TEST_F(Sign, TheThreeSpecialStreetsShowNoSignAndBringTheirOwnDecor) {
  // The hospital's street has no second lights, hence its two kinds against three for the others.
  const std::map<std::string, std::vector<std::string>> decor = {
      {"calle_lira", {"obj_calle_lira_luces", "obj_calle_lira_luces_2", "obj_calle_lira_farolas"}},
      {"calle_comisaria", {"obj_calle_comisaria_luces", "obj_calle_comisaria_luces_2", "obj_calle_comisaria_farolas"}},
      {"calle_hospital", {"obj_calle_hospital_luces", "obj_calle_hospital_farolas"}},
  };
  for (const auto& [room, kinds] : decor) {
    entrar(room, "????");
    // Longer than the roughly 368 frames of a sign's whole course, so a late one would have had
    // time to appear.
    h->frames(400);
    EXPECT_EQ(h->count<obj_calle_1_senales>(), 0) << room;
    EXPECT_EQ(h->count<obj_creacion_npcs>(), 0) << room;
    EXPECT_EQ(h->count<obj_spawn_npc>(), 0) << room;
    for (const char* door : {"obj_puerta_iglesia_1", "obj_puerta_iglesia_2", "obj_puerta_iglesia_3"}) {
      const rt::Kind* k = h->world().kinds().find(door);
      ASSERT_NE(k, nullptr);
      // Both lists are looked at, because a church door that was merely deactivated would still be
      // in the room.
      EXPECT_TRUE(h->world().inactive(*k).empty() && !h->world().exists(*k)) << room << " " << door;
    }
    for (const std::string& kind : kinds) {
      rt::Entity* e = h->first(kind);
      ASSERT_NE(e, nullptr) << kind;
      EXPECT_NE(e->sprite_index, nullptr) << kind;
    }
  }
}

// A voice's start frame tells music that played on from music started again: the same number after
// a room change means it was never interrupted.
TEST_F(Sign, TheStreetMusicPlaysOnFromStreetToStreetAndStartsAfterOtherMusic) {
  auto start_of = [&](const char* sound) -> std::int64_t {
    // Only active voices count, so -1 means the sound is not playing now, even if it did earlier.
    for (const auto& v : h->world().audio().voices())
      if (v.active && v.sound == sound) return v.start_frame;
    return -1;
  };
  entrar("calle_5", "calle_comisaria");
  const std::int64_t first = start_of(bso_calles_1);
  ASSERT_GE(first, 0);
  for (const char* room : {"calle_6", "calle_9", "calle_12"}) {
    ASSERT_TRUE(h->change_room(room, "????"));
    EXPECT_EQ(start_of(bso_calles_1), first) << room;
  }
  // From another place's music: everything stops and the street music starts.
  stop_todos(h->world());
  bso(h->world(), bso_bar);
  ASSERT_TRUE(h->change_room("calle_8", "bar"));
  // A later start frame shows a new start, not the first voice carried along.
  EXPECT_GT(start_of(bso_calles_1), first);
  EXPECT_EQ(start_of(bso_bar), -1);
}

}  // namespace
}  // namespace lira::test

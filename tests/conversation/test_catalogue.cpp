/*
 * Checks the text catalogue in two halves. The first builds small catalogues from in-memory path
 * and content pairs and follows a text from parsing through choices, placeholders, side effects
 * and languages, with refused input checked by the message of the error thrown. The second loads
 * the game's embedded texts and holds them to a key list, speaker labels, length limits and the
 * boxes they are drawn in, measured with the game's own font. Choices and effects are registered
 * after loading, and check() then finds those that name a missing entry. The loops of the second
 * half share one list of tables, one of languages and one of speakers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "conversation/catalogue.h"
#include "frame/game_state.h"
#include "assets/common/generate.h"
#include "frame/state_probe.h"
#include "frame/target_street.h"
#include "runtime/text.h"
#include "support/harness.h"

namespace lira {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// Loads the files in the order given, which matters for duplicates: the error points at the later
// entry and also names the earlier one. An error thrown by load() passes straight through, and the
// refusal tests rely on that.
Catalogue from(const Files& files) {
    Catalogue c;
    for (const auto& [path, contents] : files) c.load(path, contents);
    return c;
}

// The message of the CatalogueError that `f` throws; fails the test when nothing is thrown.
template <typename F>
std::string error_of(F&& f) {
    // Just CatalogueError is caught here. An exception of another type leaves the helper and fails
    // the test by itself, so a wrong error type cannot pass as the expected one.
    try {
        f();
    } catch (const CatalogueError& e) {
        // The message is copied into the returned string before the exception object goes away at
        // the end of the handler.
        return e.what();
    }
    // ADD_FAILURE records the failure and carries on, since the fatal macros contain a plain
    // return and cannot be used in a function that returns a value. The empty string below then
    // makes the caller's search for a message part fail as well.
    ADD_FAILURE() << "no CatalogueError";
    return "";
}

// A plain, case-sensitive substring search. An empty part would match any message, so the expected
// parts must not be empty.
bool contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

// Of the nine lines in the file, the comment, the empty line and the line of blanks give no entry,
// which leaves the six keys counted at the end.
TEST(Catalogue, ReadsKeysExactlyWithCommentsBlanksAndBreaks) {
    const Catalogue c = from({{"world/x/texts/lineas.txt",
                               "# a comment = not an entry\n"
                               "\n"
                               "   \n"
                               "Calle 3 = Conductor: Calle tres.\n"
                               "calle 3 = Conductor: otra.\r\n"
                               "Parada no Bajar = Lira: Mejor espero.   \n"
                               "partida = Lira: Una línea#y otra.\n"
                               "igual = Lira: a = b = c\n"
                               "almohadilla = # no es comentario\n"}});
    // The state is needed by the signature, but no text here has a placeholder, so its default
    // values play no part.
    const GameState s;
    EXPECT_EQ(c.text(Table::lines, "Calle 3", s), "Conductor: Calle tres.");
    // This line ends in "\r\n": the carriage return must not become part of the text. The key
    // differs from the one above just in its first letter, so both entries living side by side
    // shows that case counts.
    EXPECT_EQ(c.text(Table::lines, "calle 3", s), "Conductor: otra.");
    // The blanks before the newline are dropped, which is why a text that is a single blank needs
    // the {blanco} notation.
    EXPECT_EQ(c.text(Table::lines, "Parada no Bajar", s), "Lira: Mejor espero.");
    // A '#' inside a text is kept as written at this stage; it is turned into a row break when the
    // text is laid out.
    EXPECT_EQ(c.text(Table::lines, "partida", s), "Lira: Una línea#y otra.");
    // The first " = " ends the key, and later ones belong to the text.
    EXPECT_EQ(c.text(Table::lines, "igual", s), "Lira: a = b = c");
    // '#' starts a comment at the beginning of a line, not at the beginning of a value.
    EXPECT_EQ(c.text(Table::lines, "almohadilla", s), "# no es comentario");
    // The key asked for is neither trimmed nor changed in case, so a caller has to spell it
    // exactly as the file does.
    EXPECT_FALSE(c.has(Table::lines, "Calle 3 "));
    EXPECT_FALSE(c.has(Table::lines, "CALLE 3"));
    // The comment line holds " = " on purpose: had it been split like an entry, this key would
    // exist.
    EXPECT_FALSE(c.has(Table::lines, "# a comment"));
    EXPECT_EQ(c.keys(Table::lines).size(), 6u);
    EXPECT_TRUE(c.keys(Table::options).empty());
}

// The file name picks the table and the folders before it do not: lineas feeds lines,
// descripciones remarks, opciones options and respuestas replies. That is why "bebe" can be
// written twice here without being a duplicate.
TEST(Catalogue, FilesFeedTheTableTheirNameSays) {
    const Catalogue c = from({
        {"conversation/texts/lineas.txt", "bebe = Lira: Hola.\n"},
        {"conversation/texts/descripciones.txt", "bebe = Mi niño.\n"},
        {"world/home/texts/opciones.txt", "nevera_1_1 = Sí.\n"},
        {"world/home/texts/respuestas.txt", "entrar = {blanco}\nllaves = Mías."},
    });
    const GameState s;
    EXPECT_EQ(c.text(Table::lines, "bebe", s), "Lira: Hola.");
    EXPECT_EQ(c.text(Table::remarks, "bebe", s), "Mi niño.");
    EXPECT_EQ(c.text(Table::options, "nevera_1_1", s), "Sí.");
    // {blanco} stands for one blank. A reply written this way shows nothing, yet its key exists
    // and can be looked up.
    EXPECT_EQ(c.text(Table::replies, "entrar", s), " ");
    EXPECT_EQ(c.text(Table::replies, "llaves", s), "Mías.");  // last line without a newline
    EXPECT_FALSE(c.has(Table::options, "bebe"));
}

// has() answers false for a missing key, while the three ways of reading a text throw. The message
// must name the key and the table, so that a misspelt key can be traced.
TEST(Catalogue, MissingKeyIsAnErrorNamingKeyAndTable) {
    Catalogue c = from({{"a/texts/descripciones.txt", "cabina = Una cabina.\n"}});
    const GameState s;
    EXPECT_FALSE(c.has(Table::remarks, "cabina_no"));
    for (const std::string& message : {
             error_of([&] { c.text(Table::remarks, "cabina_no", s); }),
             error_of([&] { c.look_up(Table::remarks, "cabina_no", s); }),
             error_of([&] { c.raw(Table::remarks, "cabina_no"); }),
         }) {
        // The quotes are part of the search, so a message about a longer key that merely begins
        // the same way would not match.
        EXPECT_TRUE(contains(message, "\"cabina_no\"")) << message;
        EXPECT_TRUE(contains(message, "remarks")) << message;
    }
    // Present in another table does not count.
    EXPECT_TRUE(contains(error_of([&] { c.text(Table::replies, "cabina", s); }), "replies"));
}

TEST(Catalogue, BadFilesAreRefusedWithFileAndLine) {
    struct Case {
        Files files;
        std::vector<std::string> message_has;
    };
    // Each row pairs the files with parts that must all appear in the one message. A fault tied to
    // an entry gives "path:line", whereas a wrong file name or bad UTF-8 is asked for by path
    // alone. In the last row the byte 0xff cannot occur in UTF-8, and the '.' after it ends the
    // hex escape, which would swallow a following hex digit.
    const Case cases[] = {
        {{{"a/texts/lineas.txt", "uno = Lira: a.\n# c\nuno = Lira: b.\n"}},
         {"a/texts/lineas.txt:3", "\"uno\"", "a/texts/lineas.txt:1", "lines"}},
        {{{"a/texts/lineas.txt", "uno = Lira: a.\n"}, {"b/texts/lineas.txt", "\nuno = Lira: b.\n"}},
         {"b/texts/lineas.txt:2", "\"uno\"", "a/texts/lineas.txt:1"}},
        {{{"a/texts/opciones.txt", "uno = a\ndos: b\n"}}, {"a/texts/opciones.txt:2", " = "}},
        {{{"a/texts/opciones.txt", "uno=a\n"}}, {"a/texts/opciones.txt:1"}},
        {{{"a/texts/respuestas.txt", "vacio = \n"}}, {"respuestas.txt:1", "{blanco}"}},
        {{{"a/texts/respuestas.txt", " = texto\n"}}, {"respuestas.txt:1", "empty key"}},
        {{{"a/texts/lineas.txt", "x = Abogado: calle {pista_9_calle}.\n"}},
         {"lineas.txt:1", "pista_9_calle"}},
        {{{"a/texts/lineas.txt", "x = Lira: {dinero.\n"}}, {"lineas.txt:1", "'{'"}},
        {{{"a/texts/lineas.txt", "x = Lira: dinero}.\n"}}, {"lineas.txt:1", "'}'"}},
        {{{"a/texts/linea.txt", "x = Lira: y.\n"}}, {"a/texts/linea.txt", "lineas.txt"}},
        {{{"a/texts/lineas.txt", "x = Lira: \xff.\n"}}, {"a/texts/lineas.txt", "UTF-8"}},
    };
    for (const Case& c : cases) {
        // The catalogue is built inside the lambda because loading is what throws; the returned
        // object is of no interest.
        const std::string message = error_of([&] { from(c.files); });
        for (const std::string& part : c.message_has) {
            EXPECT_TRUE(contains(message, part)) << "'" << part << "' not in: " << message;
        }
    }
}

// Nothing is filled in at load time, so the same catalogue gives "35" and then "0" for {dinero} as
// the state changes between two calls.
TEST(Catalogue, PlaceholdersAreFilledFromTheStateAtLookup) {
    Catalogue c = from({
        {"a/texts/lineas.txt", "abogado_10 = Abogado: Busque una calle con nombre de {pista_1_calle}.\n"
                               "bar_29 = Borracho: Empezaba por {pista_2_calle}... o eso creo.\n"},
        {"a/texts/opciones.txt", "tragaperras_2_A = Otra partida. ({dinero} $)\n"},
    });
    GameState s;
    s.pista_1_calle = "Santo";
    // This letter takes two bytes in UTF-8, so it also shows that a value is inserted as a whole
    // string and not as a single char.
    s.pista_2_calle = "Ñ";
    s.dinero = 35;
    EXPECT_EQ(c.text(Table::lines, "abogado_10", s),
              "Abogado: Busque una calle con nombre de Santo.");
    EXPECT_EQ(c.look_up(Table::lines, "bar_29", s), "Borracho: Empezaba por Ñ... o eso creo.");
    EXPECT_EQ(c.text(Table::options, "tragaperras_2_A", s), "Otra partida. (35 $)");
    s.dinero = 0;
    // Zero is printed as a digit, not treated as a missing value.
    EXPECT_EQ(c.text(Table::options, "tragaperras_2_A", s), "Otra partida. (0 $)");
    // raw() returns the text as written, placeholders included. The length and form checks further
    // down read texts this way.
    EXPECT_EQ(c.raw(Table::options, "tragaperras_2_A"), "Otra partida. ({dinero} $)");
}

// "vieja_3" has no text of its own: it is a chosen key that leads to one of two written entries.
// The part after the slash is just a naming habit for those entries, which are ordinary keys.
TEST(Catalogue, ChosenTextsFollowTheirCondition) {
    Catalogue c = from({{"a/texts/lineas.txt",
                         "vieja_3/sin_dinero = Anciana: Toma, hija, para el autobús.\n"
                         "vieja_3/con_dinero = Anciana: No veo bien, perdona.\n"
                         "bar_1 = Barman: ¿Qué le pongo?\n"}});
    // The first entry is used when the condition is true and the second when it is false. The
    // condition is given the state passed at lookup, so the answer can change from one call to the
    // next.
    c.choose(Table::lines, "vieja_3", [](const GameState& s) { return s.dinero == 0; },
             "vieja_3/sin_dinero", "vieja_3/con_dinero");
    EXPECT_NO_THROW(c.check());
    GameState s;
    EXPECT_TRUE(c.has(Table::lines, "vieja_3"));
    // A new state starts with money (the next test reads 100 from it), so the condition is false
    // and the second entry shows.
    EXPECT_EQ(c.text(Table::lines, "vieja_3", s), "Anciana: No veo bien, perdona.");
    s.dinero = 0;
    EXPECT_EQ(c.look_up(Table::lines, "vieja_3", s), "Anciana: Toma, hija, para el autobús.");

    // A written key cannot also be chosen, nor a key chosen twice.
    const auto always = [](const GameState&) { return true; };
    // A clash of keys is refused as soon as choose() is called. The entries "a" and "b" do not
    // exist either, but the error has to name the key that is already taken.
    EXPECT_TRUE(contains(error_of([&] { c.choose(Table::lines, "bar_1", always, "a", "b"); }),
                         "\"bar_1\""));
    EXPECT_TRUE(contains(error_of([&] { c.choose(Table::lines, "vieja_3", always, "a", "b"); }),
                         "\"vieja_3\""));
    // A choice naming an entry that does not exist is caught by check() and at lookup.
    c.choose(Table::lines, "vieja_4", always, "vieja_4/gracias", "vieja_3/con_dinero");
    // The choice itself was accepted, since a missing target is not looked for at registration.
    // That makes check() a necessary step after the choices and effects are in place.
    EXPECT_TRUE(contains(error_of([&] { c.check(); }), "\"vieja_4/gracias\""));
    EXPECT_TRUE(contains(error_of([&] { c.text(Table::lines, "vieja_4", s); }),
                         "\"vieja_4/gracias\""));
}

// text() and look_up() return the same string; the difference is that look_up() also runs the
// effects tied to the key. Code that merely wants to measure or compare a text must therefore use
// text().
TEST(Catalogue, SideEffectsRunRightAfterTheTextIsSet) {
    Catalogue c = from({{"a/texts/respuestas.txt",
                         "foto_hijo_coger = Me llevo su foto. Tengo {dinero} $.\n"
                         "entrar_comisaria/abierta = {blanco}\n"
                         "entrar_comisaria/cerrada = Ahí no vuelvo a entrar.\n"
                         "usar_no = Eso no sirve.\n"}});
    GameState s;
    std::vector<std::string> ran;
    // The effect takes no argument and reaches s and ran by reference, so it may run just while
    // both are alive. The state passed to look_up() is separate from it; here the two happen to be
    // the same object.
    c.on_text(Table::replies, "foto_hijo_coger", [&] {
        ran.push_back("foto");
        s.bolsillos.push_back("item_foto_hijo");
        s.foto_hijo = 1;
        s.dinero = 0;
    });
    c.choose(Table::replies, "entrar_comisaria", [](const GameState& st) { return st.carcel == 0; },
             "entrar_comisaria/abierta", "entrar_comisaria/cerrada");
    // An effect can sit on a chosen key as well as on the entry it leads to. When both have one,
    // the chosen key's runs first: "asked", then "door".
    c.on_text(Table::replies, "entrar_comisaria", [&] { ran.push_back("asked"); });
    c.on_text(Table::replies, "entrar_comisaria/abierta", [&] {
        ran.push_back("door");
        s.door = "comisaria";
    });
    EXPECT_NO_THROW(c.check());

    // text() never runs an effect.
    EXPECT_EQ(c.text(Table::replies, "foto_hijo_coger", s), "Me llevo su foto. Tengo 100 $.");
    EXPECT_TRUE(ran.empty());

    // The text is built before its effect changes the state.
    EXPECT_EQ(c.look_up(Table::replies, "foto_hijo_coger", s), "Me llevo su foto. Tengo 100 $.");
    // A single entry, although the text was also read with text() before: just the look_up()
    // counted.
    EXPECT_EQ(ran, std::vector<std::string>{"foto"});
    EXPECT_EQ(s.bolsillos, std::vector<std::string>{"item_foto_hijo"});
    EXPECT_EQ(s.foto_hijo, 1);

    // Emptied before each lookup that follows, so the list compared holds the effects of that
    // lookup alone.
    ran.clear();
    EXPECT_EQ(c.look_up(Table::replies, "entrar_comisaria", s), " ");
    EXPECT_EQ(ran, (std::vector<std::string>{"asked", "door"}));
    EXPECT_EQ(s.door, "comisaria");

    ran.clear();
    s.carcel = 1;
    // The door is put to another value first. Otherwise "comisaria" left by the previous lookup
    // would hide whether the effect ran again.
    s.door = "calle_comisaria";
    EXPECT_EQ(c.look_up(Table::replies, "entrar_comisaria", s), "Ahí no vuelvo a entrar.");
    // The closed entry has no effect of its own, and the effect of the entry not chosen stays out,
    // so just the one on the chosen key is recorded.
    EXPECT_EQ(ran, std::vector<std::string>{"asked"});
    EXPECT_EQ(s.door, "calle_comisaria");

    // A key without an effect only sets its text; one effect a key; no effect on a missing key.
    EXPECT_EQ(c.look_up(Table::replies, "usar_no", s), "Eso no sirve.");
    EXPECT_TRUE(contains(error_of([&] { c.on_text(Table::replies, "foto_hijo_coger", [] {}); }),
                         "\"foto_hijo_coger\""));
    // Registering an effect for a key that does not exist is accepted here and reported by
    // check(), whereas the second effect for one key above is refused at once.
    c.on_text(Table::replies, "cerrar_casa_lira", [] {});
    EXPECT_TRUE(contains(error_of([&] { c.check(); }), "\"cerrar_casa_lira\""));
}

TEST(Catalogue, TwoCataloguesStayApart) {
    Catalogue a = from({{"a/texts/lineas.txt", "k = Lira: a.\n"}});
    Catalogue b = from({{"a/texts/lineas.txt", "k = Lira: b.\n"}});
    int runs = 0;
    a.on_text(Table::lines, "k", [&] { ++runs; });
    const GameState s;
    // The catalogue without the effect is asked first: a count still at 0 shows that effects
    // belong to one instance and are not shared through the key's name.
    EXPECT_EQ(b.look_up(Table::lines, "k", s), "Lira: b.");
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(a.look_up(Table::lines, "k", s), "Lira: a.");
    EXPECT_EQ(runs, 1);
}

// A small catalogue in two languages: what English lacks shows the Spanish text with one line
// on stderr for that key, choices and effects are the same in both, and a language is chosen
// only among those that have texts.
TEST(Catalogue, EachLanguageShowsItsOwnTextsWithTheSameChoicesAndEffects) {
    // A file right under texts/ belongs to the base language "es" and one under texts/en/ to
    // English. "bar_5" is left out of the English file on purpose, as the fallback further down
    // needs a gap.
    Catalogue c = from({
        {"a/texts/lineas.txt", "vieja_3/sin_dinero = Anciana: Toma, hija.\n"
                               "vieja_3/con_dinero = Anciana: No veo bien.\n"
                               "abogado_10 = Abogado: Una calle de {pista_1_calle}.\n"
                               "bar_5 = Borracho: Buena elección.\n"},
        {"a/texts/en/lineas.txt", "vieja_3/sin_dinero = Old woman: Here, dear.\n"
                                  "vieja_3/con_dinero = Old woman: My eyes are bad.\n"
                                  "abogado_10 = Lawyer: A street named after a {pista_1_calle}.\n"},
        {"a/texts/interfaz.txt", "pausa_texto = Texto: {1}\npista_1_calle/Santo = santo\n"},
        {"a/texts/en/interfaz.txt", "pausa_texto = Text: {1}\npista_1_calle/Santo = saint\n"},
    });
    int gifts = 0;
    // The choice and the effect are registered once, by key. No language is named, so a
    // translation has to supply the texts and nothing else.
    c.choose(Table::lines, "vieja_3", [](const GameState& s) { return s.dinero == 0; },
             "vieja_3/sin_dinero", "vieja_3/con_dinero");
    c.on_text(Table::lines, "vieja_3/sin_dinero", [&] { ++gifts; });
    EXPECT_NO_THROW(c.check());
    EXPECT_EQ(c.languages(), (std::vector<std::string>{"es", "en"}));
    EXPECT_EQ(c.language(), "es");
    // An unknown language is refused with false and no exception, and the current one stays in
    // place.
    EXPECT_FALSE(c.set_language("fr"));
    EXPECT_EQ(c.language(), "es");

    GameState s;
    s.dinero = 0;
    s.pista_1_calle = "Santo";
    EXPECT_EQ(c.look_up(Table::lines, "vieja_3", s), "Anciana: Toma, hija.");
    // The value itself is translated: {pista_1_calle} with "Santo" looks for the interface key
    // "pista_1_calle/Santo" and shows "santo". The state keeps the same value in either language.
    EXPECT_EQ(c.text(Table::lines, "abogado_10", s), "Abogado: Una calle de santo.");
    // Numbered placeholders take the values passed in the call and count from 1, so {1} is the
    // first of the list.
    EXPECT_EQ(c.text(Table::ui, "pausa_texto", s, {"Rápido"}), "Texto: Rápido");
    ASSERT_TRUE(c.set_language("en"));
    EXPECT_EQ(c.look_up(Table::lines, "vieja_3", s), "Old woman: Here, dear.");
    EXPECT_EQ(gifts, 2) << "the effect belongs to the key, in every language";
    s.dinero = 5;
    EXPECT_EQ(c.text(Table::lines, "vieja_3", s), "Old woman: My eyes are bad.");
    EXPECT_EQ(c.text(Table::lines, "abogado_10", s), "Lawyer: A street named after a saint.");
    s.pista_1_calle = "Noble";  // a value with no text of its own shows as it is kept
    EXPECT_EQ(c.text(Table::lines, "abogado_10", s), "Lawyer: A street named after a Noble.");
    EXPECT_EQ(c.text(Table::ui, "pausa_texto", s, {"Fast"}), "Text: Fast");
    EXPECT_EQ(c.text(Table::ui, "pausa_texto", s), "Text: ") << "a value not passed is empty";

    // A key English lacks: the Spanish text, and one line on stderr however often it is shown.
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.text(Table::lines, "bar_5", s), "Borracho: Buena elección.");
    EXPECT_EQ(c.text(Table::lines, "bar_5", s), "Borracho: Buena elección.");
    const std::string err = testing::internal::GetCapturedStderr();
    // Two lookups but one newline: the warning is given once for a key, so a line shown again does
    // not flood the output.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(contains(err, "\"bar_5\"") && contains(err, "\"en\"")) << err;
    // Nor is a missing interface key a fault: it shows as itself, with its one line.
    testing::internal::CaptureStderr();
    // shown() differs from text() in that a missing key comes back as the text itself instead of
    // as an exception.
    EXPECT_EQ(c.shown(Table::ui, "nombre_nadie", s), "nombre_nadie");
    EXPECT_EQ(c.shown(Table::ui, "nombre_nadie", s), "nombre_nadie");
    const std::string err2 = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err2.begin(), err2.end(), '\n'), 1) << err2;

    // What the two languages do not share, key by key, both ways.
    const std::vector<std::string> gaps = c.gaps("en");
    // "bar_5" is the one key without an English text; the two entries behind the choice are
    // present in both languages and give no gap.
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_TRUE(contains(gaps[0], "\"bar_5\"") && contains(gaps[0], "lines")) << gaps[0];
    c.load("a/texts/en/opciones.txt", "solo_en = Only in English.\n");
    // A key that exists in English alone counts as a gap too, which brings the number to two.
    EXPECT_EQ(c.gaps("en").size(), 2u);
    // English is still the current language here, and yet the key does not count as present.
    EXPECT_FALSE(c.has(Table::options, "solo_en")) << "a key is the base language's";
}

// The language is the single lower-case folder between texts/ and the file. Capitals or a second
// folder give an empty string, and load() refuses such a path instead of taking it for the base
// language.
TEST(Catalogue, LanguageFoldersAndValuesAreCheckedAtLoad) {
    EXPECT_EQ(language_of_file("world/bar/texts/lineas.txt"), "es");
    EXPECT_EQ(language_of_file("world/bar/texts/en/lineas.txt"), "en");
    EXPECT_EQ(language_of_file("world/bar/texts/EN/lineas.txt"), "");
    EXPECT_EQ(language_of_file("world/bar/texts/en/old/lineas.txt"), "");
    struct Case {
        const char* path;
        const char* contents;
        const char* message_has;
    };
    // {1} is refused in a line because just interface texts are given values by the caller. {0} is
    // refused even in an interface file, as the numbers begin at 1.
    const Case cases[] = {
        {"a/texts/English/lineas.txt", "x = Lira: y.\n", "texts/<language>/"},
        {"a/texts/lineas.txt", "x = Lira: {1}.\n", "{1}"},  // passed values are the interface's only
        {"a/texts/en/interfaz.txt", "x = {0}\n", "{0}"},
    };
    for (const Case& c : cases) {
        const std::string message = error_of([&] { from({{c.path, c.contents}}); });
        EXPECT_TRUE(contains(message, c.path)) << message;
        EXPECT_TRUE(contains(message, c.message_has)) << c.message_has << " not in: " << message;
    }
    // The same key in two languages is no duplicate.
    EXPECT_NO_THROW(from({{"a/texts/lineas.txt", "k = Lira: a.\n"}, {"a/texts/en/lineas.txt", "k = Lira: b.\n"}}));
}

// ---- The game's own texts ----

struct Expected {
    // One key that must exist. The same key may stand in several tables, as "bebe" does, so the
    // table is part of what is expected.
    Table table;
    const char* key;
    const char* label;  // lines only: the speaker label the text begins with
};

// Every key written so far, with the label its line must carry.
const std::vector<Expected>& expected_keys() {
    // The list is built once, on first use. It is kept apart from the text files so that an entry
    // lost or renamed there makes a test fail; one added there has to be written here to be
    // covered.
    static const std::vector<Expected> keys = [] {
        std::vector<Expected> k = {
            // Shared by every place.
            {Table::remarks, "hablar_con_cosas", nullptr},
            {Table::replies, "coger_no_A", nullptr},
            {Table::replies, "usar_no", nullptr},
            {Table::replies, "no_tengo_bolso", nullptr},
            // The bus passenger: "Hombre" until he has introduced himself.
            {Table::lines, "Teodor_1", "Hombre"},
            {Table::lines, "Teodor_2", "Hombre"},
            {Table::lines, "Teodor_3", "Teodor"},
            {Table::lines, "Teodor_4", "Lira"},
            {Table::lines, "Teodor_5", "Teodor"},
            {Table::lines, "Teodor_6", "Lira"},
            {Table::lines, "Teodor_7", "Teodor"},
            {Table::lines, "Teodor_8", "Teodor"},
            {Table::lines, "Teodor_9", "Lira"},
            {Table::lines, "Teodor_10", "Teodor"},
            {Table::lines, "Teodor_11", "Lira"},
            {Table::lines, "Teodor_12", "Teodor"},
            {Table::lines, "Teodor_13", "Teodor"},
            {Table::lines, "Teodor_14", "Teodor"},
            // The home.
            {Table::lines, "bebe", "Lira"},
            {Table::lines, "nevera_001", "Hijo"},
            {Table::lines, "nevera_002", "Lira"},
            {Table::lines, "nevera_003", "Hijo"},
            {Table::lines, "nevera_004", "Lira"},
            {Table::lines, "nevera_005", "Lira"},
            {Table::lines, "nevera_006", "Lira"},
            {Table::lines, "nevera_007", "Hijo"},
            {Table::lines, "nevera_008", "Lira"},
            {Table::lines, "nevera_009", "Lira"},
            {Table::lines, "nevera_010", "Lira"},
            {Table::lines, "nevera_011", "Hijo"},
            {Table::lines, "nevera_012", "Lira"},
            {Table::lines, "nevera_013", "Lira"},
            {Table::lines, "nevera_014", "Lira"},
            {Table::lines, "nevera_015", "Lira"},
            {Table::options, "nevera_1_1", nullptr},
            {Table::options, "nevera_1_2", nullptr},
            {Table::options, "nevera_1_3", nullptr},
            {Table::options, "nevera_2_1", nullptr},
            {Table::options, "nevera_2_2", nullptr},
            {Table::options, "nevera_2_3", nullptr},
            {Table::remarks, "bebe", nullptr},
            {Table::remarks, "bebe_coger", nullptr},
            {Table::remarks, "nevera", nullptr},
            {Table::remarks, "nevera_no", nullptr},
            {Table::remarks, "bolso_descripcion", nullptr},
            {Table::remarks, "foto_hijo_descripcion", nullptr},
            {Table::remarks, "foto_hijo_hablar", nullptr},
            {Table::remarks, "llaves_casa", nullptr},
            {Table::remarks, "puerta_casa_lira", nullptr},
            {Table::remarks, "puerta_casa_lira_no_salir_2", nullptr},
            {Table::replies, "bolso_coger", nullptr},
            {Table::replies, "foto_hijo_coger", nullptr},
            {Table::replies, "llaves_casa", nullptr},
            // The home street and its bus stop.
            {Table::lines, "mendigo_001", "Lira"},
            {Table::lines, "mendigo_002", "Mendigo"},
            {Table::lines, "mendigo_003_A", "Lira"},
            {Table::lines, "mendigo_003_B", "Lira"},
            {Table::lines, "mendigo_004", "Mendigo"},
            {Table::lines, "mendigo_005_A", "Lira"},
            {Table::lines, "mendigo_005_B", "Lira"},
            {Table::lines, "mendigo_006", "Mendigo"},
            {Table::lines, "mendigo_007_A", "Lira"},
            {Table::lines, "mendigo_007_B", "Lira"},
            {Table::lines, "mendigo_007_A_1", "Mendigo"},
            {Table::lines, "mendigo_007_A_2", "Mendigo"},
            {Table::lines, "mendigo_007_B_1", "Mendigo"},
            {Table::lines, "mendigo_007_B_2", "Mendigo"},
            {Table::lines, "mendigo_007_B_3", "Mendigo"},
            {Table::lines, "mendigo_008", "Lira"},
            {Table::lines, "mendigo_009", "Mendigo"},
            {Table::lines, "mendigo_010", "Lira"},
            {Table::lines, "mendigo_011", "Mendigo"},
            {Table::lines, "mendigo_19", "Mendigo"},
            {Table::options, "mendigo_1_1", nullptr},
            {Table::options, "mendigo_1_2", nullptr},
            {Table::options, "mendigo_2_1", nullptr},
            {Table::options, "mendigo_2_2", nullptr},
            {Table::options, "mendigo_3_1", nullptr},
            {Table::options, "mendigo_3_2", nullptr},
            {Table::lines, "cabina_1", "Una voz"},
            {Table::lines, "cabina_2", "Lira"},
            {Table::lines, "cabina_3", "Una voz"},
            {Table::lines, "cabina_4", "Lira"},
            {Table::lines, "cabina_5", "Una voz"},
            {Table::lines, "cabina_6", "Policía"},
            {Table::lines, "cabina_7", "Lira"},
            {Table::lines, "cabina_8", "Policía"},
            {Table::lines, "cabina_9_A_1", "Lira"},
            {Table::lines, "cabina_10_A_2", "Lira"},
            {Table::lines, "cabina_11", "Policía"},
            {Table::lines, "cabina_12", "Lira"},
            {Table::lines, "cabina_13", "Policía"},
            {Table::lines, "cabina_14", "Lira"},
            {Table::lines, "cabina_15", "Policía"},
            {Table::options, "cabina_9_A_1", nullptr},
            {Table::options, "cabina_10_A_2", nullptr},
            {Table::remarks, "casa_lira", nullptr},
            {Table::remarks, "cabina", nullptr},
            {Table::remarks, "cabina_no", nullptr},
            {Table::remarks, "mendigo_1", nullptr},
            {Table::remarks, "parada", nullptr},
            {Table::remarks, "parada_normal", nullptr},
            {Table::remarks, "parada_no", nullptr},
            {Table::remarks, "Teodor", nullptr},
            {Table::replies, "entrar_casa_lira", nullptr},
            {Table::replies, "cerrar_casa_lira", nullptr},
        };
        return k;
    }();
    return keys;
}

// Longest text, in characters, that fits the box of each table: three lines of the dialogue
// band, one option line, two lines of a remark.
int limit(Table table) {
    // The numbers are characters, not bytes, so an accented letter counts once.
    switch (table) {
        case Table::lines: return 150;
        case Table::options: return 55;
        case Table::remarks:
        case Table::replies: return 70;
        case Table::ui: break;  // measured by its own boxes
    }
    // Reached for the interface table, where 0 means that no limit is defined. The loop that uses
    // this function runs over kTables, which leaves that table out.
    return 0;
}

// The tables with a speaker rule, a length limit and a box. The interface texts are absent because
// the functions above and below have no measure for them; its names are checked on their own at
// the end.
const Table kTables[] = {Table::lines, Table::options, Table::remarks, Table::replies};

TEST(GameTexts, LoadWithoutFaults) {
    const Catalogue c = Catalogue::from_embedded();
    EXPECT_NO_THROW(c.check());
    std::size_t files = 0;
    for (const auto& [path, contents] : embedded_texts()) {
        if (path.find("texts/") != std::string_view::npos) ++files;
    }
    // A lower bound, so that adding texts for a new place does not break the test while an empty
    // or partly embedded set does.
    EXPECT_GE(files, 7u);
}

TEST(GameTexts, EveryKeyWrittenSoFarIsThereWithItsLabel) {
    const Catalogue c = Catalogue::from_embedded();
    const GameState s;
    for (const Expected& e : expected_keys()) {
        // Fatal on purpose: text() throws on a missing key, and stopping here gives a message with
        // the key and the table instead.
        ASSERT_TRUE(c.has(e.table, e.key)) << e.key << " in " << table_name(e.table);
        const std::string text = c.text(e.table, e.key, s);
        if (e.label) {
            EXPECT_TRUE(text.starts_with(std::string(e.label) + ": ")) << e.key << ": " << text;
            // There must be something after the label. "Lira: " takes 4 + 2 = 6 bytes, so a line
            // of hers needs at least 7.
            EXPECT_GT(text.size(), std::string(e.label).size() + 2) << e.key;
        }
    }
    // The home's door reply shows nothing: a single blank.
    EXPECT_EQ(c.text(Table::replies, "entrar_casa_lira", s), " ");
}

// Every language the game carries (a new one is measured as soon as its folders exist).
const std::vector<std::string> kLanguages = embedded_languages();

// Every speaker's label in Spanish, with the English label its lines carry (the police on the
// telephone and the officer at the desk share one Spanish label).
struct Speaker {
    // The label without its colon, as the Spanish lines write it.
    std::string es;
    // The English labels that stand for the same speaker; a text needs to carry just one of them.
    std::vector<std::string> en;
};
// One row for each speaker. The address of the row serves as the speaker's identity when a line is
// compared between languages: "Police: " and "Officer: " both lead to the row of "Policía", so
// either is a valid translation. Splitting a speaker into two rows would break that comparison.
const std::vector<Speaker> kSpeakers = {
    {"Lira", {"Lira"}}, {"Hijo", {"Son"}}, {"Mendigo", {"Beggar"}}, {"Una voz", {"A voice"}},
    {"Policía", {"Police", "Officer"}}, {"Hombre", {"Man"}}, {"Teodor", {"Teodor"}},
    {"Conductor", {"Driver"}}, {"Matón", {"Thug"}}, {"Comisario", {"Inspector"}},
    {"Abogado", {"Lawyer"}}, {"Payaso", {"Clown"}}, {"Ejecutivo", {"Businessman"}},
    {"Estudiante", {"Student"}}, {"Predicador", {"Preacher"}}, {"Anciana", {"Old woman"}},
    {"Gaspar", {"Gaspar"}}, {"Santa", {"Santa"}}, {"Vagabundo", {"Tramp"}},
    {"Recepcionista", {"Receptionist"}}, {"Guardia", {"Guard"}}, {"Doctor", {"Doctor"}},
    {"Tendero", {"Shopkeeper"}}, {"Hombre sospechoso", {"Shifty man"}}, {"Barman", {"Barman"}},
    {"Borracho", {"Drunk"}}, {"Sacerdote", {"Priest"}},
};

// The speaker whose label (in that language) the text begins with; nullptr for none.
const Speaker* speaker_of(const std::string& text, const std::string& language) {
    // The ": " is matched together with the label, so "Hombre sospechoso: " is not mistaken for
    // "Hombre: " although that row comes first.
    for (const Speaker& sp : kSpeakers) {
        // Any language other than "es" is matched against the English labels. A further language
        // needs labels of its own here before its lines can be recognised.
        const std::vector<std::string> labels = language == "es" ? std::vector{sp.es} : sp.en;
        for (const std::string& label : labels) {
            if (text.starts_with(label + ": ")) return &sp;
        }
    }
    return nullptr;
}

// Both languages hold the same keys, every table and every place, both ways.
TEST(GameTexts, EveryLanguageHasEveryKeyOfTheOther) {
    const Catalogue c = Catalogue::from_embedded();
    EXPECT_EQ(c.languages(), kLanguages);
    // Pins the set of languages and their order, base language first. Adding one makes this line
    // fail and has to be done knowingly.
    EXPECT_EQ(kLanguages, (std::vector<std::string>{"es", "en"}));
    for (const std::string& language : kLanguages) {
        const std::vector<std::string> gaps = c.gaps(language);
        // The gaps are gathered into one string so that a single run lists the missing keys
        // together.
        std::string all;
        for (const std::string& g : gaps) all += "\n  " + g;
        EXPECT_TRUE(gaps.empty()) << language << ":" << all;
    }
}

// Encodes one code point as one, two or three bytes, which covers values up to U+FFFF; a larger
// one would need a fourth byte. For 'Ñ', U+00D1, the second branch gives 0xC0 | 3 = 0xC3 and 0x80
// | 0x11 = 0x91.
std::string utf8_of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Only characters the game's font is checked for at build time (no curly quote slips in).
bool only_font_characters(const std::string& text) {
    static const std::set<std::string> ok = [] {
        std::set<std::string> out;
        // The characters added to the Spanish set are there because raw texts are checked: '#'
        // marks a row break, and braces and underscores occur in placeholders such as
        // {pista_1_calle}.
        for (const char32_t c : assets::spanish_characters() + U" #$&{}_") out.insert(utf8_of(c));
        return out;
    }();
    // Goes by character and not by byte. Looking at single bytes would cut an accented letter in
    // two and refuse it.
    for (int i = 0, n = rt::utf8_length(text); i < n; ++i) {
        if (!ok.contains(rt::utf8_substr(text, i, 1))) return false;
    }
    return true;
}

TEST(GameTexts, EveryTextFitsItsBoxAndHasItsForm) {
    Catalogue c = Catalogue::from_embedded();
    for (const std::string& language : kLanguages) {
        ASSERT_TRUE(c.set_language(language));
        for (const Table table : kTables) {
            for (const std::string& key : c.keys(table)) {
                const std::string& text = c.raw(table, key);
                SCOPED_TRACE(language + " " + key + ": " + text);
                // The raw text is measured, so {dinero} counts as 8 characters whatever number it
                // will show. The filled texts are measured by the layout tests below.
                EXPECT_LE(rt::utf8_length(text), limit(table));
                const Speaker* speaker = speaker_of(text, language);
                // Lines speak with a label; options, remarks and replies are her own words.
                // (The slot machine's one unlabelled line is written by the bar.)
                if (table == Table::lines && key != "tragaperras_2_A") {
                    EXPECT_NE(speaker, nullptr);
                    // The same speaker in every language.
                    EXPECT_EQ(speaker, speaker_of(*c.find(table, key, "es"), "es"));
                } else {
                    // A label here means that a spoken line was put in the wrong table: an option
                    // beginning with "Lira: " fails.
                    EXPECT_EQ(speaker, nullptr);
                }
                EXPECT_EQ(text.find("  "), std::string::npos) << "double space";
                EXPECT_TRUE(only_font_characters(text)) << "a character the font may lack";
            }
        }
    }
}

// Works on its own copy and takes blanks off both ends. The test for an empty string comes first
// in each loop, because a string made of blanks shrinks to nothing and front() and back() need a
// character.
std::string sin_espacios(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// A single word left over on the last row of a text that could have been broken at the end of
// one of its sentences instead (with '#', or by saying it shorter). A one-word sentence on a row
// of its own, after a row that ends a sentence, is meant.
bool palabra_sola_al_final(const std::vector<std::string>& rows, const std::string& text) {
    // With fewer than two rows nothing was broken, so no word can be left over. This also makes
    // the index of the row before the last valid below.
    if (rows.size() < 2) return false;
    const std::string last = sin_espacios(rows.back());
    // After trimming, a blank that is still there separates two words, so the row does not hold a
    // lone one.
    if (last.empty() || last.find(' ') != std::string::npos) return false;
    const std::string before = sin_espacios(rows[rows.size() - 2]);
    // The row above already ends a sentence, so the lone word is a sentence of its own, like
    // "Pobrecillo." in the test below.
    if (!before.empty() && std::string(".?!").find(before.back()) != std::string::npos) return false;
    // A sentence end counts when a blank or a '#' follows, that is, inside the text. The full stop
    // at the very end offers no place for a break and does not match.
    for (const char* end : {". ", "? ", "! ", ".#", "?#", "!#"})
        if (text.find(end) != std::string::npos) return true;
    return false;
}

TEST(GameTexts, ALoneWordOnTheLastRowIsFoundOnlyWhereASentenceBreakWasPossible) {
    using Rows = std::vector<std::string>;
    // "usa." stands alone, the row above ends in "las" and the text holds ". " after "telefónica",
    // so a better break existed.
    EXPECT_TRUE(palabra_sola_al_final(Rows{"Una cabina telefónica. Ya casi nadie las", "usa."},
                                      "Una cabina telefónica. Ya casi nadie las usa."));
    EXPECT_FALSE(palabra_sola_al_final(Rows{"Una cabina telefónica.", "Ya casi nadie las usa."},
                                       "Una cabina telefónica.#Ya casi nadie las usa."));
    // "dos." is alone as well, but the one full stop is the last character, so there was no
    // sentence end to break at.
    EXPECT_FALSE(palabra_sola_al_final(Rows{"Una sola frase larga que no se puede partir en", "dos."},
                                       "Una sola frase larga que no se puede partir en dos."));
    EXPECT_FALSE(palabra_sola_al_final(Rows{"Corta. Y cabe."}, "Corta. Y cabe."));
    EXPECT_FALSE(palabra_sola_al_final(Rows{"Un pájaro en la mano.", "Pobrecillo."},
                                       "Un pájaro en la mano.#Pobrecillo."));
}

// Laid out with the game's own font as each box lays it out: a line's last row ends inside the
// 40-pixel band, an option stays on one row (its band may be as low as 16 pixels), a remark
// keeps to two rows above her head; and no line or remark leaves one word alone on its last
// row where it could have broken at a sentence.
// What is wrong with a text laid out in its box with the game's own font; empty when it fits.
std::string fuera_de_caja(const rt::Font& font, Table table, const std::string& text) {
    // Turns the height of a row from font units into pixels, so that it can be compared with the
    // 40-pixel band. The widths handed to the layout functions below stay in font units.
    const double row = font.line_height() * 0.2;
    switch (table) {
        case Table::lines: {
            const std::vector<std::string> rows = rt::layout_lines(font, text, 1200);
            // Signed, so that the subtraction below cannot wrap round if there are no rows. Three
            // rows begin their last one at 5 + 2 * 12 = 29 and leave 11 pixels for it; a fourth
            // would begin at 41, already past the band.
            const int n = static_cast<int>(rows.size());
            // Text starts 5 pixels into the band, rows 12 pixels apart.
            if (5 + (n - 1) * 12 + row > 40) return std::to_string(n) + " rows";
            // Tested after the height, so a text with both faults is reported for its rows, which
            // is the one that would leave the box.
            if (palabra_sola_al_final(rows, text)) return "a lone word on the last row";
            return "";
        }
        case Table::options:
            return rt::text_line_count(font, text, 1200) == 1 ? "" : "more than one row";
        case Table::remarks:
        case Table::replies: {
            const std::vector<std::string> rows = rt::layout_lines(font, text, 800);
            if (rows.size() > 2) return std::to_string(rows.size()) + " rows";
            if (palabra_sola_al_final(rows, text)) return "a lone word on the last row";
            return "";
        }
        case Table::ui: break;
    }
    // For the interface table an empty answer means not measured, not that the text fits. The
    // callers here pass texts of the other tables.
    return "";
}

TEST(GameTexts, EveryTextLaidOutStaysInsideItsBox) {
    test::Harness h;
    const rt::Font& font = h.world().assets().font("fuente_1");
    const GameState s;
    for (const std::string& language : kLanguages) {
        ASSERT_TRUE(catalogue(h.game()).set_language(language));
        for (const Table table : kTables) {
            for (const std::string& key : catalogue(h.game()).keys(table)) {
                // Unlike the length test, this takes the text with its placeholders filled from a
                // new state, since the shown width is what has to fit.
                const std::string text = catalogue(h.game()).text(table, key, s);
                EXPECT_EQ(fuera_de_caja(font, table, text), "") << language << " " << key << ": " << text;
            }
        }
    }
}

// The three clue lines and the slot machine's money, with every value the game can give them:
// each reads its value in the language shown and still fits its box.
TEST(GameTexts, TheTextsBuiltFromTheStateFitWithEveryValue) {
    test::Harness h;
    const rt::Font& font = h.world().assets().font("fuente_1");
    Catalogue& c = catalogue(h.game());
    // The field and value are what the state holds; es and en are what the reader must find in the
    // text for that value.
    struct Shown {
        std::string field, value, es, en;
    };
    // The English money values carry the dollar sign in front, so the test also fixes its place
    // there, while the Spanish ones ask for the number alone.
    std::vector<Shown> shown = {
        {"pista_1_calle", "Santo", "Santo", "saint"},
        {"pista_1_calle", "Doctor", "Doctor", "doctor"},
        {"pista_1_calle", "Noble", "Noble", "noble"},
        {"pista_3_calle", "izquierda", "izquierda", "on the left"},
        {"pista_3_calle", "centro", "centro", "in the centre"},
        {"pista_3_calle", "derecha", "derecha", "on the right"},
        {"dinero", "0", "0", "$0"},
        {"dinero", "999", "999", "$999"},
    };
    // The letters come from the table of streets itself, so a street added there is tried without
    // a change here. A letter shared by two streets is just tried twice.
    for (const TargetStreetRow& row : target_street_rows()) {
        const std::string letter(row.pista_2_calle);
        shown.push_back({"pista_2_calle", letter, letter, letter});
    }
    const std::vector<std::pair<Table, std::string>> keys = {
        {Table::lines, "abogado_10"},          {Table::lines, "doctor_35"},
        {Table::lines, "bar_29"},              {Table::lines, "tragaperras_2_A"},
        {Table::options, "tragaperras_2_A"},   {Table::options, "tragaperras_7_C"},
    };
    for (const std::string& language : kLanguages) {
        ASSERT_TRUE(c.set_language(language));
        for (const auto& [table, key] : keys) {
            int built = 0;
            for (const Shown& v : shown) {
                // Skips the values whose field this text does not use. The raw text has to be
                // searched, as the placeholder is gone once text() has filled it.
                if (c.raw(table, key).find("{" + v.field + "}") == std::string::npos) continue;
                ++built;
                // A new state for each value, so that nothing set for the previous one can reach
                // this text.
                GameState s;
                // Sets the field by its name. It must succeed, or the text would be built from the
                // default value and the checks below would judge the wrong thing.
                ASSERT_TRUE(probe_set(s, v.field, v.value));
                const std::string text = c.text(table, key, s);
                SCOPED_TRACE(language + " " + key + " with " + v.value + ": " + text);
                EXPECT_NE(text.find(language == "es" ? v.es : v.en), std::string::npos);
                EXPECT_EQ(fuera_de_caja(font, table, text), "");
            }
            // Without this, a translation that dropped or misspelt its placeholder would skip the
            // whole list of values and pass with nothing checked.
            EXPECT_GT(built, 0) << language << " " << key << " is built from no value";
        }
    }
}

// The names under the pointer (a passage's with the longest street name) and the item names of
// the panel keep to three rows of their labels, in every language.
TEST(GameTexts, EveryNameKeepsToThreeRowsOfItsLabel) {
    test::Harness h;
    const rt::Font& font = h.world().assets().font("fuente_1");
    Catalogue& c = catalogue(h.game());
    std::string calle;
    for (const TargetStreetRow& row : target_street_rows()) {
        const std::string name = street_label_name(row);
        // The longest name is the widest one in the game's font, not the one with the most
        // letters, since letters differ in width.
        if (font.width_of(name) > font.width_of(calle)) calle = name;
    }
    int names = 0;
    for (const std::string& language : kLanguages) {
        ASSERT_TRUE(c.set_language(language));
        for (const std::string& key : c.keys(Table::ui)) {
            // The prefix of the key tells where a name is shown: "item_" in the panel, "nombre_"
            // and "pasar_" under the pointer. Other interface texts are passed over, so a name
            // under a new prefix would need adding here.
            const bool item = key.starts_with("item_");
            if (!item && !key.starts_with("nombre_") && !key.starts_with("pasar_")) continue;
            ++names;
            // The longest street name is handed to each text, and those with a {1} show it, which
            // makes a passage's label as wide as it can get.
            const std::string text = c.text(Table::ui, key, h.st(), {calle});
            const double width = item ? 200 : 240;  // the item name's and the hover label's
            EXPECT_LE(rt::layout_lines(font, text, width).size(), 3u) << language << " " << key << ": " << text;
        }
    }
    // Keeps the test from passing on nothing if the prefixes were to change. A name is counted
    // once for each language, so the total grows with both.
    EXPECT_GT(names, 100);
}

}  // namespace
}  // namespace lira

#include "pkg_utils/utils/json_reader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <iterator>
#include <string>
#include <random>

namespace json_reader_test {

// A long text of Base64, as a photo travels.
QByteArray base64(int size, char last = '=') {
    QByteArray text;
    for (int i = 0; text.size() < size - 1; ++i) text += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[i % 64];
    return text + last;
}

// The tree written with each value's kind, which a dump leaves out for integers: nlohmann reads a
// positive integer as unsigned and a negative one as signed.
std::string withKinds(const nlohmann::ordered_json& json) {
    std::string out = std::to_string(int(json.type())) + ':';
    if (json.is_object()) {
        for (const auto& [name, value] : json.items()) out += nlohmann::ordered_json(name).dump() + '=' + withKinds(value) + ',';
    } else if (json.is_array()) {
        for (const auto& value : json) out += withKinds(value) + ',';
    } else {
        out += json.dump();
    }
    return out + ';';
}

// Each text reads as nlohmann's own parser reads it: refused alike, or the same values with the
// same kinds of number and the same order of keys. The long texts sit where a reader could
// lose track of them: as values, keys, array items, the whole document, beside escapes, next to
// what nlohmann refuses. Whether a text is an object is told as that reading would tell it.
TEST(JsonReader, ReadsEveryTextAsNlohmannDoes) {
    const QByteArray l = base64(300);
    const QByteArray l2 = base64(5000, 'x');
    const struct {
        const char* caso;
        QByteArray texto;
    } casos[] = {
        {"an answer with a photo", R"({"descricao":"Leite","numero_casas_decimais":0,"foto":")" + l2 + R"(","p":"0.1"})"},
        {"numbers of every kind",
         R"({"a":3,"b":3.0,"c":-0,"d":1e2,"e":18446744073709551615,"f":18446744073709551616,"g":0.1,"x":")" + l + R"("})"},
        {"a long key", "{\"" + l + R"(":1,"b":")" + l2 + "\"}"},
        {"long texts in arrays and nested objects", R"([")" + l + R"(",{"a":[")" + l2 + R"(",")" + l + R"("]},"")" + "]"},
        {"the whole document", "\"" + l2 + "\""},
        {"a short text beside a long one", R"({"a":"short","b":")" + l + "\"}"},
        {"a long text with escapes", R"({"a":")" + l + R"(\n\"\u00e9\\","b":")" + l + "\"}"},
        {"a long text with UTF-8", "{\"a\":\"" + l + "\xc3\xa9\"}"},
        {"duplicate keys with long values", R"({"a":")" + l + R"(","b":1,"a":")" + l2 + "\"}"},
        {"surrounding blanks", " \n\t{\"a\" : \"" + l + "\" }\r\n "},
        {"texts of 255, 256 and 257 characters",
         R"({"a":")" + base64(255) + R"(","b":")" + base64(256) + R"(","c":")" + base64(257) + "\"}"},
        {"an escaped quote and a backslash closing short texts before a long one",
         R"({"k\"ey":"\\","\"":"\"",")" + l + R"(":")" + l2 + "\"}"},
        {"a quote written as an escape beside a long text", R"(["\u0022",")" + l + R"(\u0022",")" + l + "\"]"},
        {"a text spanning the limit with an escape at its end", "[\"" + base64(255) + "\\\\\",\"" + l + "\"]"},
        {"an empty text and a long one", R"({"":"",")" + l + R"(":""})"},
        {"refused: a NUL in a long text", QByteArray("[\"") + l + QByteArray(1, '\0') + l + "\"]"},
        // nlohmann takes a NUL for the end of the input, wherever a value may end.
        {"a NUL ends the document", QByteArray("[\"") + l + "\"]" + QByteArray(1, '\0') + "\"" + l + "\" x"},
        {"refused: a NUL before a long text", QByteArray("[") + QByteArray(1, '\0') + "\"" + l + "\"]"},
        {"refused: an escaped quote leaves the long text open", "[\"" + l + "\\\"]"},
        {"refused: a long text cut inside an escape", "[\"" + l + "\\u00"},
        {"refused: a raw tab in a long text", "{\"a\":\"" + l + "\t\"}"},
        {"refused: invalid UTF-8 in a long text", "{\"a\":\"" + l + "\xff\"}"},
        {"refused: a long text left open", "{\"a\":\"" + l},
        {"refused: a long text ending in a backslash", "{\"a\":\"" + l + "\\"},
        {"refused: junk after the document", "{\"a\":\"" + l + "\"} x"},
        {"refused: a second document", "{\"a\":\"" + l + "\"}{}"},
        {"refused: a text glued to a number", "[1\"" + l + "\"]"},
        {"refused: a text inside a literal", "[tr\"" + l + "\"ue]"},
        {"refused: a missing comma", "[\"" + l + "\" \"" + l + "\"]"},
        {"refused: a missing colon", "{\"" + l + "\" 1}"},
        {"refused: a bad escape before a long text", "[\"\\x\",\"" + l + "\"]"},
        {"refused: a comment", "{\"a\":\"" + l + "\"/* c */}"},
        {"an empty object", "{}"},
        {"repeated short keys keep their first place and take the last value, an object or an array among them",
         R"({"a":1,"b":{"c":[1]},"a":{"d":2,"d":[3]},"b":4,"a":[5],"e":{"f":1,"f":{"g":null}}})"},
        {"integers and floats at the edges of their kinds",
         "[-9223372036854775808,-9223372036854775809,9223372036854775807,18446744073709551615,"
         "18446744073709551616,1.7976931348623157e308,-1e-400,0.0,-0,1E2]"},
        {"refused: a number past the largest double", "[1e309]"},
        {"refused: invalid UTF-8 in a short text", "{\"a\":\"\xc3(\"}"},
        {"refused: a surrogate half escaped alone", R"(["\ud800"])"},
        {"a number", "1"},
        {"a byte order mark before an object", "\xEF\xBB\xBF {\"a\":\"" + l + "\"}"},
        {"refused: a page", "<html>{\"a\":1}</html>"},
        {"refused: an object cut short", "{\"a\":\"" + l + "\","},
        {"a short object nested in one", R"( {"a":{"b":[{}]},"c":"\"}"})"},
        {"an object inside an array", "[{}]"},
        {"an object written as a text", R"("{}")"},
        {"refused: junk after a short object", R"({"a":1}})"},
        {"refused: a short object left open", R"({"a":{"b":1})"},
        {"refused: a short text left open in an object", R"({"a":"})"},
        {"refused: a bad escape in a short object", R"({"a":"\q"})"},
        {"refused: a blank before the byte order mark", " \xEF\xBB\xBF{}"},
        {"refused: a byte order mark alone", "\xEF\xBB\xBF"},
        {"refused: nothing", ""},
        {"refused: blanks only", "  "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const nlohmann::ordered_json esperado = nlohmann::ordered_json::parse(c.texto.begin(), c.texto.end(), nullptr, false);
        const std::optional<nlohmann::ordered_json> lido = JsonReader::parse(c.texto);
        const bool refused = QByteArray(c.caso).startsWith("refused");
        EXPECT_EQ(esperado.is_discarded(), refused) << "the case says what nlohmann does";
        ASSERT_EQ(!lido.has_value(), esperado.is_discarded());
        EXPECT_EQ(JsonReader::isObject(c.texto), lido && lido->is_object());
        if (lido) {
            EXPECT_EQ(*lido, esperado);
            EXPECT_EQ(lido->dump(), esperado.dump());
            EXPECT_EQ(withKinds(*lido), withKinds(esperado));
        }
    }
}

// Texts made by changing a few bytes of answers a service gives, among them the characters that
// decide JSON's grammar, escapes and UTF-8 and the numbers near an infinity: whether each is an
// object is told, and each is read, as nlohmann's own parser tells and reads it.
TEST(JsonReader, TellsAnObjectAsNlohmannDoesOnChangedAnswers) {
    const QByteArray sementes[] = {
        R"({"id":"s0001","valor":-1.5,"ok":true,"nada":null,"itens":[1,2.5e3,{"a":[]}],"t":"a\"\\\/\b\f\n\r\t\u00e9"})",
        "{\"nome\":\"P\xc3\xa3o \xe2\x82\xac \xf0\x9f\x8d\x9e\",\"s\":\"\\ud83c\\udf5e\"}",
        R"({"a":1e308,"b":-0.0e-400,"c":18446744073709551616,"d":{"e":{"f":[[[]]]}}})",
        " \xEF\xBB\xBF{} ",
        "\xEF\xBB\xBF {\"a\":[true,false,null]}\r\n",
        R"({"n":[123456789012345678,-123456789012345678,1234567890123456789,-1234567890123456789,12345678901234567890,0,-0,1.5E+3,2e-2],"e":"\u0000\uD83C\uDF5E\u00E9\/x"})",
    };
    const char pecas[] = "{}[]\":,\\/ \t\n\r0123456789-+.eEtrufalsn\x00\x1f\x7f\x80\xbf\xc2\xdf\xe0\xed\xef\xf0\xf4\xf5\xff";
    const char* const trechos[] = {"\\u", "\\ud800", "\\udc00", "\\ud800\\udc00", "1e400", "1e-400", "\xEF\xBB\xBF",
                                   "true", "null", "\"\":", "{}", "[]", "9999999999999999999999",
                                   "\xed\x9f\xbf", "\xed\xa0\x80", "\xe0\x80\xaf", "\xf0\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf", "\xf4\x90\x80\x80"};
    std::mt19937 sorteio(20261229);
    int objetos = 0;
    for (int i = 0; i < 20000; ++i) {
        QByteArray texto = sementes[sorteio() % std::size(sementes)];
        for (int mudancas = 1 + int(sorteio() % 3); mudancas > 0; --mudancas) {
            const qsizetype onde = qsizetype(sorteio() % std::uint32_t(texto.size() + 1));
            switch (sorteio() % 4) {
            case 0: texto.insert(onde, pecas[sorteio() % (sizeof pecas - 1)]); break;
            case 1: texto.insert(onde, trechos[sorteio() % std::size(trechos)]); break;
            case 2: if (onde < texto.size()) texto.remove(onde, 1 + qsizetype(sorteio() % 3)); break;
            default: if (onde < texto.size()) texto[onde] = pecas[sorteio() % (sizeof pecas - 1)]; break;
            }
        }
        const nlohmann::ordered_json esperado = nlohmann::ordered_json::parse(texto.begin(), texto.end(), nullptr, false);
        const bool objeto = !esperado.is_discarded() && esperado.is_object();
        objetos += objeto;
        ASSERT_EQ(JsonReader::isObject(texto), objeto) << texto.toPercentEncoding().toStdString();
        const std::optional<nlohmann::ordered_json> lido = JsonReader::parse(texto);
        ASSERT_EQ(!lido.has_value(), esperado.is_discarded()) << texto.toPercentEncoding().toStdString();
        if (lido) ASSERT_EQ(withKinds(*lido), withKinds(esperado)) << texto.toPercentEncoding().toStdString();
    }
    // The changes keep enough texts whole that both answers are tried.
    EXPECT_GT(objetos, 1000);
    EXPECT_LT(objetos, 18000);
}

// A hostile server could send an answer nested deeper than any stack holds: it is told without
// overflowing ours.
TEST(JsonReader, TellsAnObjectNestedDeeperThanAStack) {
    const int depth = 1000000;
    const QByteArray open = "{\"a\":" + QByteArray(depth, '[');
    EXPECT_TRUE(JsonReader::isObject(open + QByteArray(depth, ']') + "}"));
    EXPECT_FALSE(JsonReader::isObject(open + QByteArray(depth - 1, ']') + "}"));
    EXPECT_FALSE(JsonReader::isObject(open));

    // Read whole, it is built without recursion too, every level in its place (walked down by
    // hand: comparing or dumping such a tree recurses as deep as it goes).
    const int levels = 100000;
    const QByteArray deep = "{\"a\":" + QByteArray(levels, '[') + "{\"b\":1}" + QByteArray(levels, ']') + "}";
    const std::optional<nlohmann::ordered_json> lido = JsonReader::parse(deep);
    ASSERT_TRUE(lido.has_value());
    const nlohmann::ordered_json* level = &lido->at("a");
    for (int i = 0; i < levels; ++i) {
        ASSERT_TRUE(level->is_array() && level->size() == 1) << "level " << i;
        level = &level->front();
    }
    EXPECT_EQ(level->dump(), R"({"b":1})");
    EXPECT_FALSE(JsonReader::parse(deep.chopped(1)).has_value());
}

// Each object makes room for about as many keys as the one before it at its depth held, but a
// hostile answer of one huge object followed by many of one key each must not make every one of
// them as large: the room an object takes stays near what its text holds.
TEST(JsonReader, AHugeObjectDoesNotMakeTheSmallOnesAfterItAsLarge) {
    QByteArray text = "[{";
    for (int i = 0; i < 5000; ++i) text += (i ? ",\"k" : "\"k") + QByteArray::number(i) + "\":0";
    text += "},{\"a\":1},{\"b\":2}]";
    const std::optional<nlohmann::ordered_json> lido = JsonReader::parse(text);
    ASSERT_TRUE(lido.has_value());
    ASSERT_EQ(lido->size(), 3u);
    EXPECT_EQ(lido->at(0).size(), 5000u);
    using Campos = nlohmann::ordered_json::object_t::Container;
    for (const std::size_t i : {std::size_t(1), std::size_t(2)}) {
        const auto& campos = static_cast<const Campos&>(lido->at(i).get_ref<const nlohmann::ordered_json::object_t&>());
        EXPECT_EQ(campos.size(), 1u);
        EXPECT_LE(campos.capacity(), 128u) << "object " << i;
    }
}

}  // namespace json_reader_test

/*
 * Holds the writer to the library's own dump: the expected text is what dump() returns for the
 * same value, not a literal. The first test covers the value types, the escapes and the handing on
 * in pieces. The second compares outcomes on valid and broken UTF-8, where a thrown message counts
 * as a result like any other.
 */
#include "pkg_utils/utils/json_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace json_writer_test {

using Json = nlohmann::ordered_json;

TEST(JsonWriter, WritesTheTextOfTheLibrarysDump) {
    Json json = Json::parse(R"({"texto":"São Paulo ☕ 𝄞 \"aspas\" \\ barra","controle":"\b\t\n\f\r\u0001\u001f\u007f",
                               "vazio":"","numeros":[3.0,0.1,1e-7,1e21,-0.0,123456789.123,2.5e-300,-7,
                               18446744073709551615,-9223372036854775808,0],"sim":true,"nao":false,"nada":null,
                               "aninhado":{"lista":[[],{}],"objeto":{"a":{"b":[1,"2",3.5]}}},"chave \"ñ\"\n":1})");
    // JSON text cannot express these values or binary data, so they are set after parsing; the
    // first two take the non-finite branch and the binary one the default branch.
    json["infinito"] = std::numeric_limits<double>::infinity();
    json["indefinido"] = std::numeric_limits<double>::quiet_NaN();
    json["binario"] = Json::binary({1, 2, 3});
    // The prefix shows that append adds to what the string already holds.
    std::string texto = "prefixo:";
    JsonWriter::append(texto, json);
    EXPECT_EQ(texto, "prefixo:" + json.dump());
    // Handed on in pieces, the text is the same once they are put together.
    Json grande = Json::array();
    // The array comes to 135,781 bytes, so the 65,536-byte limit is reached twice and a tail stays
    // in `resto`, which has to be added before comparing.
    for (int i = 0; i < 3000; ++i) grande.push_back({{"linha", i}, {"descricao", "Produto \"" + std::to_string(i) + "\""}});
    std::string juntos;
    int pedacos = 0;
    std::string resto;
    JsonWriter::append(resto, grande, [&](std::string& pedaco) {
        ++pedacos;
        juntos += pedaco;
        // Without this the string stays above the limit and the same text is handed on again after
        // the next child.
        pedaco.clear();
    });
    EXPECT_GT(pedacos, 1);
    EXPECT_EQ(juntos + resto, grande.dump());
    for (const Json& solto : {Json(), Json(1.5), Json("x"), Json::array(), Json::object()}) {
        std::string s;
        JsonWriter::append(s, solto);
        EXPECT_EQ(s, solto.dump());
    }
}

// A text that is not UTF-8, as a value or a key, fails as the library's dump fails, with its
// message; every sequence it takes is taken, up to the edges RFC 3629 draws.
TEST(JsonWriter, TakesAndRefusesTheUtf8TheLibrarysDumpTakesAndRefuses) {
    // The first nine are valid, mostly the ends of the allowed ranges. The others are stray
    // continuation bytes, overlong forms (C0 80), a surrogate (ED A0 80), code points past
    // U+10FFFF (F4 90 80 80) and sequences cut short or broken midway.
    const std::string textos[] = {
        "\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80", "\xEF\xBF\xBF",
        "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "a\xC3\xA7" "b",
        "\x80", "\xBF", "\xC0\x80", "\xC1\xBF", "\xC2", "\xC2\x41", "\xE0\x9F\xBF", "\xED\xA0\x80",
        "\xE1\x80", "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF", "ok\xE2\x82", "\xE2\x28\xA1",
    };
    const auto escrito = [](const Json& json) {
        try {
            std::string s;
            JsonWriter::append(s, json);
            return s;
        } catch (const nlohmann::json::exception& e) {
            return std::string("falha: ") + e.what();
        }
    };
    const auto despejado = [](const Json& json) {
        try {
            return json.dump();
        } catch (const nlohmann::json::exception& e) {
            return std::string("falha: ") + e.what();
        }
    };
    for (const std::string& texto : textos) {
        // Puts the text alone, after another array element and as a key, since keys go through the
        // same check as values.
        for (const Json& json : {Json(texto), Json::array({1, texto}), Json::object({{"a", 1}, {texto, 2}})})
            EXPECT_EQ(escrito(json), despejado(json)) << Json(texto).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace json_writer_test

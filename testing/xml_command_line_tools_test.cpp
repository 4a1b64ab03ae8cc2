/*
 * Exercises the in-process schema validator with small schemas written to a temporary folder. One
 * test tells apart the outcomes a caller can meet: a valid document, an invalid one, one that does
 * not parse, a missing schema and a broken one. The other runs the validator from several threads
 * on one schema file, so that they share its parsed form.
 */
#include "testing/xml_command_line_tools.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "testing/temp_folder.h"

namespace {

// A schema that imports another by a relative path, as the fiscal schemas import the signature's.
constexpr char kTipos[] = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:simpleType name="TValor"><xs:restriction base="xs:decimal"><xs:fractionDigits value="2"/></xs:restriction></xs:simpleType>
</xs:schema>)";
// The include is resolved against this schema's own location, so tipos.xsd has to lie in the same
// folder before the first validation.
constexpr char kSchema[] = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:include schemaLocation="tipos.xsd"/>
  <xs:element name="nota"><xs:complexType><xs:sequence>
    <xs:element name="valor" type="TValor"/>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)";

TEST(ValidateWithXmllint, TellsValidInvalidAndUnreadableDocumentsApart) {
    TempFolder pasta;
    pasta.write(QStringLiteral("tipos.xsd"), kTipos);
    const QString schema = pasta.write(QStringLiteral("nota.xsd"), kSchema);
    // `diz` is text the output must contain. 10.50 fits the two fraction digits of TValor and
    // 10.505 has three; preco is not declared in nota; the last document lacks its closing tag and
    // fails in the parser, whose message starts with the document's name.
    const struct {
        const char* documento;
        bool valido;
        const char* diz;
    } casos[] = {
        {"<nota><valor>10.50</valor></nota>", true, "validates"},
        {"<nota><valor>10.505</valor></nota>", false, "valor"},
        {"<nota><preco>1</preco></nota>", false, "preco"},
        {"<nota><valor>1</valor>", false, "document.xml"},
    };
    for (int volta = 0; volta < 2; ++volta) {  // the second pass reads the kept schema
        for (const auto& c : casos) {
            SCOPED_TRACE(c.documento);
            const XmllintValidation v = validateWithXmllint(c.documento, schema);
            EXPECT_TRUE(v.available);
            EXPECT_EQ(v.valid, c.valido) << v.output.toStdString();
            EXPECT_TRUE(v.output.contains(QLatin1String(c.diz))) << v.output.toStdString();
        }
    }
    // outro.xsd is never written, so this takes the early return for a missing schema.
    const XmllintValidation semSchema = validateWithXmllint("<nota/>", pasta.file(QStringLiteral("outro.xsd")));
    EXPECT_FALSE(semSchema.available);
    EXPECT_FALSE(semSchema.valid);
    const XmllintValidation schemaIlegivel =
        validateWithXmllint("<nota/>", pasta.write(QStringLiteral("ruim.xsd"), "<xs:schema"));
    // A broken schema fails the document rather than letting a test skip as if no validator were here.
    EXPECT_TRUE(schemaIlegivel.available);
    EXPECT_FALSE(schemaIlegivel.valid);
    EXPECT_FALSE(schemaIlegivel.output.isEmpty());
}

// Stand-ins validate on their own threads, and tests beside them on theirs.
TEST(ValidateWithXmllint, ValidatesFromSeveralThreadsAtOnce) {
    TempFolder pasta;
    pasta.write(QStringLiteral("tipos.xsd"), kTipos);
    const QString schema = pasta.write(QStringLiteral("nota.xsd"), kSchema);
    std::vector<std::thread> threads;
    // Each thread counts in its own element, so the counters need no lock, and they are read only
    // after the joins.
    std::vector<int> certos(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                // Even rounds send a valid document and odd ones an invalid one, 25 of each, so a
                // thread reaches 50 only if no result is mixed up with another's.
                const bool valido = i % 2 == 0;
                const QByteArray doc = valido ? "<nota><valor>1.5</valor></nota>" : "<nota><valor>x</valor></nota>";
                if (validateWithXmllint(doc, schema).valid == valido) ++certos[t];
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(certos, std::vector<int>(4, 50));
}

}  // namespace

/*
 * Tests the way of an event from raw values to a signed batch and back. The helpers build on one
 * another: a detail goes into infArgs, signedEvent signs the resulting group, and batchOf wraps
 * the event in a batch of one. The tests then look at the built XML, at the formatted fields, or
 * at the exception a bad value raises. The dates expected as text follow from kQuando, so they
 * have to change together with it.
 */
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/env_evento.h"

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/enum_tipo_evento.h"
#include "pkg_nota_fiscal_eletronica/src/shared/campo_obrigatorio_exception.h"
#include "pkg_nota_fiscal_eletronica/testdata/schema_validation.h"
#include "pkg_nota_fiscal_eletronica/testdata/test_signer.h"

#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace env_evento_test {

const QString kChave = QStringLiteral("35240512345678000195650010000001231012345679");
// A fixed offset of -03:00 keeps the expected date texts independent of the time zone of the
// machine.
const QDateTime kQuando(QDate(2024, 5, 10), QTime(11, 30), QTimeZone(-3 * 3600));

// 2 + 6 + 44 + 2 = 54 characters, the exact length InfEvento asks for; the closing "01" is
// nSeqEvento "1" padded to two digits.
QString idEvento(const QString& tpEvento) { return QStringLiteral("ID") + tpEvento + kChave + QStringLiteral("01"); }

// Arguments of a valid event, from which the failing cases spoil one value. The id is derived from
// the same tpEvento as the field, because InfEvento does not compare the two.
InfEvento::Args infArgs(const QString& tpEvento, DetEvento det) {
    return {.CNPJ = QStringLiteral("12345678000195"),
            .cOrgao = QStringLiteral("35"),
            .chNFe = kChave,
            .detEvento = std::move(det),
            .dhEvento = kQuando,
            .id = idEvento(tpEvento),
            .nSeqEvento = QStringLiteral("1"),
            .tpAmb = QStringLiteral("2"),
            .tpEvento = tpEvento};
}

DetEvento cancelamento() {
    return DetEvento({.descEvento = EnumTipoEvento::cancelamento().descricao,
                      .nProt = QStringLiteral("135240000000001"),
                      .xJust = QStringLiteral("Erro na digitação do pedido")});
}

DetEvento substituicao() {
    return DetEvento({.descEvento = EnumTipoEvento::cancelamentoPorSubstituicao().descricao,
                      .cOrgaoAutor = QStringLiteral("35"),
                      .chNFeRef = QStringLiteral("35240512345678000195650010000001241012345670"),
                      .nProt = QStringLiteral("135240000000001"),
                      .tpAutor = QStringLiteral("1"),
                      .verAplic = QStringLiteral("1.00"),
                      .xJust = QStringLiteral("Documento emitido em substituicao")});
}

// No protocol or justification is given here; DetEvento checks those two only when they are given,
// so the detail is still accepted.
DetEvento conciliacao() {
    return DetEvento({.descEvento = QStringLiteral("ECONF"),
                      .detPag = {DetPagEconf({.CNPJIF = QStringLiteral("60701190000104"),
                                              .CNPJPag = QStringLiteral("12345678000195"),
                                              .UFPag = QStringLiteral("SP"),
                                              .cAut = QStringLiteral("A1B2C3"),
                                              .dPag = kQuando,
                                              .indPag = QStringLiteral("0"),
                                              .tBand = QStringLiteral("01"),
                                              .tPag = QStringLiteral("03"),
                                              .vPag = 100})},
                      .verAplic = QStringLiteral("1.00")});
}

DetEvento cancelamentoConciliacao() {
    return DetEvento({.descEvento = QStringLiteral("Cancelamento Conciliação Financeira"),
                      .nProtEvento = QStringLiteral("135240000000002"),
                      .verAplic = QStringLiteral("1.00")});
}

EnvEvento batchOf(Evento evento) {
    EnvEvento batch;
    batch.versao = QStringLiteral("1.00");
    batch.idLote = QStringLiteral("000000000000001");
    batch.evento = {std::move(evento)};
    return batch;
}

// The arguments are changed before InfEvento is built, since the Evento constructor signs at once
// and a later change would not be covered by the signature.
Evento signedEvent(const QString& tpEvento, DetEvento det, const QString& cOrgao = QStringLiteral("35")) {
    InfEvento::Args args = infArgs(tpEvento, std::move(det));
    args.cOrgao = cOrgao;
    return Evento(QStringLiteral("1.00"), InfEvento(args), TestSigner::instance().helper(QStringLiteral("infEvento")));
}

QStringList childNames(const XmlElement& e) {
    QStringList names;
    for (const XmlElement* child : e.childElements())
        names << child->name();
    return names;
}

// Expects construct to refuse the field named campo. A missing value raises the derived
// CampoObrigatorioException and a malformed one the plain base type, so the dynamic_cast tells
// them apart. An exception of another type is not caught here and fails the test.
void expectFieldError(const std::function<void()>& construct, bool obrigatorio, const QString& campo) {
    try {
        construct();
        ADD_FAILURE() << "no error for " << campo.toStdString();
    } catch (const CampoInvalidoException& e) {
        EXPECT_EQ(dynamic_cast<const CampoObrigatorioException*>(&e) != nullptr, obrigatorio) << e.message().toStdString();
        EXPECT_EQ(e.campo(), campo);
    }
}

// Each case breaks one rule and checks the label as well, because the label is what tells which
// field was refused.
TEST(EventoTest, FieldRulesRefuseBadValuesWithTheirLabels) {
    struct Case {
        const char* label;
        std::function<void()> construct;
        bool obrigatorio;
        QString campo;
    };
    // Wraps a change to otherwise valid arguments in a function, so that InfEvento is constructed
    // inside the try block of expectFieldError and not while the table is being filled.
    const auto withInf = [](std::function<void(InfEvento::Args&)> change) {
        return [change] {
            InfEvento::Args a = infArgs(QStringLiteral("110111"), cancelamento());
            change(a);
            (void)InfEvento(a);
        };
    };
    // The DetEvento cases give only the field under test; the others are skipped as not given. A
    // blank protocol counts as missing, whereas 14 digits are one short of the minimum of 15, and
    // "curta demais" has 12 characters where 15 are needed.
    const Case cases[] = {
        {"no author", withInf([](auto& a) { a.CNPJ.clear(); }), true, QStringLiteral("CPF/CNPJ do autor do evento")},
        {"53-character id", withInf([](auto& a) { a.id.chop(1); }), false, QStringLiteral("Identificador do evento")},
        {"short key", withInf([](auto& a) { a.chNFe.chop(1); }), false,
         QStringLiteral("Chave de acesso da NF-e vinculada ao evento")},
        {"blank protocol", [] { DetEvento({.nProt = QStringLiteral(" ")}); }, true,
         QStringLiteral("Número do protocolo de autorização da nota fiscal")},
        {"short protocol", [] { DetEvento({.nProt = QStringLiteral("12345678901234")}); }, false,
         QStringLiteral("Número do protocolo de autorização da nota fiscal")},
        {"short justification", [] { DetEvento({.xJust = QStringLiteral("curta demais")}); }, false,
         QStringLiteral("Justificativa")},
        {"payment without means", [] { DetPagEconf({.dPag = kQuando, .vPag = 1}); }, true,
         QStringLiteral("Tipo de pagamento")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        expectFieldError(c.construct, c.obrigatorio, c.campo);
    }
}

// Covers the choice between CPF and CNPJ, the cutting of values that are too long, and the
// versions that the constructors set themselves.
TEST(EventoTest, AuthorIdLengthsAndFixedVersions) {
    InfEvento::Args a = infArgs(QStringLiteral("110111"), cancelamento());
    // Makes the id 56 characters long; it is cut back to 54, which gives the original id again.
    a.id += QStringLiteral("99");
    a.CNPJ = QString();
    // The punctuation has to go before the length is checked: 14 characters become the 11 digits
    // of a CPF.
    a.CPF = QStringLiteral("123.456.789-09");
    const InfEvento porCpf(a);
    EXPECT_EQ(porCpf.id, idEvento(QStringLiteral("110111")));
    const XmlElement built = porCpf.build();
    EXPECT_EQ(built.childText(QStringLiteral("CPF")), QStringLiteral("12345678909"));
    EXPECT_EQ(built.firstChild(QStringLiteral("CNPJ")), nullptr);

    // The CPF is still set, so this shows that the CNPJ is written in its place and not next to
    // it.
    a.CNPJ = QStringLiteral("12345678000195");
    EXPECT_EQ(childNames(InfEvento(a).build()),
              QStringList({"cOrgao", "tpAmb", "CNPJ", "chNFe", "dhEvento", "tpEvento", "nSeqEvento", "verEvento",
                           "detEvento"}));
    EXPECT_EQ(built.childText(QStringLiteral("verEvento")), QStringLiteral("1.00"));
    EXPECT_EQ(built.childText(QStringLiteral("dhEvento")), QStringLiteral("2024-05-10T11:30:00-03:00"));

    // Values above the maximum are cut, not refused: 18 digits become 17 and 300 characters become
    // 255.
    const DetEvento longos({.nProt = QString(18, u'1'), .xJust = QString(300, u'x')});
    EXPECT_EQ(longos.nProt.size(), 17);
    EXPECT_EQ(longos.xJust.size(), 255);
    EXPECT_EQ(longos.versao, QStringLiteral("1.00"));
}

// The expected order is that of the field table in DetEvento, not that of the arguments. Fields
// that were not given leave no child behind.
TEST(EventoTest, DetailsHoldTheirChildrenInLayoutOrder) {
    EXPECT_EQ(childNames(cancelamento().build()), QStringList({"descEvento", "nProt", "xJust"}));
    EXPECT_EQ(childNames(substituicao().build()),
              QStringList({"descEvento", "cOrgaoAutor", "tpAutor", "verAplic", "nProt", "xJust", "chNFeRef"}));
    // The amount 100 is written with two decimals and the date without its time; the payment line
    // has no xPag because the constructor does not set one.
    EXPECT_EQ(conciliacao().build().firstChild(QStringLiteral("detPag"))->toXml(),
              QByteArray("<detPag><indPag>0</indPag><tPag>03</tPag><vPag>100.00</vPag><dPag>2024-05-10</dPag>"
                         "<CNPJPag>12345678000195</CNPJPag><UFPag>SP</UFPag><CNPJIF>60701190000104</CNPJIF>"
                         "<tBand>01</tBand><cAut>A1B2C3</cAut></detPag>"));
}

// Every kind of event the system sends is valid under its schema and verifies; a changed
// byte of the signed part fails.
TEST(EventoTest, SignedBatchesAreValidAndVerify) {
    struct Case {
        const char* label;
        QString tpEvento;
        DetEvento det;
        QString schema;
        QString cOrgao = QStringLiteral("35");
    };
    const Case cases[] = {
        {"cancellation", QStringLiteral("110111"), cancelamento(), QStringLiteral("envEventoCancNFe_v1.00.xsd")},
        {"substitution", QStringLiteral("110112"), substituicao(), QStringLiteral("envEventoCancSubst_v1.00.xsd")},
        {"reconciliation", QStringLiteral("110750"), conciliacao(), QStringLiteral("envEventoEConf_v1.00.xsd")},
        {"reconciliation cancelled", QStringLiteral("110751"), cancelamentoConciliacao(),
         QStringLiteral("envEventoCancEConf_v1.00.xsd")},
        {"recipient's manifestation", QStringLiteral("210210"), DetEvento({.descEvento = QStringLiteral("Ciencia da Operacao")}),
         QStringLiteral("envConfRecebto_v1.00.xsd"), QStringLiteral("91")},
    };
    // The manifestation is the one case with another cOrgao, "91" in place of the default "35".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray xml = batchOf(signedEvent(c.tpEvento, c.det, c.cOrgao)).build().toXml();
        // The event is copied within this statement, while the temporary batch it was found in
        // still exists.
        const XmlElement evento = *XmlElement::fromXml(xml).firstChild(QStringLiteral("evento"));
        EXPECT_EQ(childNames(evento), QStringList({"infEvento", "Signature"}));
        EXPECT_VALID_SCHEMA_OF(kPacoteMensagens, xml, c.schema);
        // The last two texts are the change that must break the signature: tpAmb lies inside
        // infEvento, and infArgs sets it to 2, so there is something to replace.
        EXPECT_SIGNATURE_VERIFIES(evento.toXml(), QStringLiteral("infEvento"), "<tpAmb>2</tpAmb>",
                                  "<tpAmb>1</tpAmb>");
    }
}

// A batch that was read has no signer, so equal bytes mean that the stored signature was kept and
// written back.
TEST(EventoTest, StoredBatchIsWrittenAgainWithItsSignature) {
    const QByteArray xml = batchOf(signedEvent(QStringLiteral("110111"), cancelamento())).build().toXml();
    QByteArray indented = xml;
    // Adds line breaks and indentation between elements; parsing must drop them for the result to
    // equal the compact original.
    indented.replace("<evento", "\n  <evento").replace("<infEvento", "\n    <infEvento");
    EnvEvento read;
    read.parse(XmlElement::fromXml(indented));
    EXPECT_EQ(read.build().toXml(), xml);
}

// Without a private key the signing fails, yet constructing the event must not throw: that happens
// outside the two expectations and would fail the test.
TEST(EventoTest, SigningFailureIsRaisedByEveryBuild) {
    Certificate semChave = TestSigner::instance().certificate();
    semChave.privateKeyCertBase64.clear();
    const EnvEvento batch = batchOf(Evento(QStringLiteral("1.00"),
                                           InfEvento(infArgs(QStringLiteral("110111"), cancelamento())),
                                           SignatureHelper(QStringLiteral("infEvento"), semChave)));
    EXPECT_ANY_THROW(batch.build());
    // The second build shows that the kept exception is not used up by the first.
    EXPECT_ANY_THROW(batch.build());
}

} // namespace env_evento_test

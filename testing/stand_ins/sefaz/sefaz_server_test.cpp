#include "testing/stand_ins/sefaz/sefaz_server.h"

#include <gtest/gtest.h>

namespace {

// A document of that model and purpose, total vNF, with one payment group per entry of
// `pagamentos` (tPag, vPag) and the change when given.
QString documento(const char* mod, const char* finNFe, const char* vNF, const QList<std::pair<const char*, const char*>>& pagamentos,
                  const char* vTroco = nullptr) {
    QString pag;
    for (const auto& [tPag, vPag] : pagamentos)
        pag += QStringLiteral("<detPag><tPag>%1</tPag><vPag>%2</vPag></detPag>").arg(QLatin1String(tPag), QLatin1String(vPag));
    if (vTroco) pag += QStringLiteral("<vTroco>%1</vTroco>").arg(QLatin1String(vTroco));
    return QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe><ide><mod>%1</mod><finNFe>%2</finNFe></ide>"
                          "<total><ICMSTot><vProd>%3</vProd><vNF>%3</vNF></ICMSTot></total><pag>%4</pag></infNFe></NFe>")
        .arg(QLatin1String(mod), QLatin1String(finNFe), QLatin1String(vNF), pag);
}

// SEFAZ weighs a document's payments against its total to the cent: an NFC-e paid short is
// refused (an exchange whose returned goods were left off its payments was), unless nothing is
// paid at the counter, part is paid later, or it is an adjustment or a return; payments above
// the total need the change, and the change must be their excess.
TEST(SefazServerPagamentosTest, PaymentsAreWeighedAgainstTheTotalToTheCent) {
    struct Caso {
        const char* nome;
        QString xml;
        const char* cStat;
    };
    const Caso casos[] = {
        {"paid in full", documento("65", "1", "25.50", {{"01", "25.50"}}), ""},
        {"split over two", documento("65", "1", "25.50", {{"17", "4.50"}, {"99", "21.00"}}), ""},
        {"the money alone of an exchange", documento("65", "1", "25.50", {{"17", "4.50"}}), "865"},
        {"a cent short", documento("65", "1", "25.50", {{"01", "20.00"}, {"03", "5.49"}}), "865"},
        {"nothing paid", documento("65", "1", "25.50", {{"90", "0.00"}}), ""},
        {"paid later", documento("65", "1", "25.50", {{"01", "5.00"}, {"91", "0.00"}}), ""},
        {"an adjustment paid short", documento("65", "3", "25.50", {{"01", "5.00"}}), ""},
        {"a return paid short", documento("65", "4", "25.50", {{"01", "5.00"}}), ""},
        {"the note without change", documento("65", "1", "25.50", {{"01", "30.00"}}), "866"},
        {"the note and its change", documento("65", "1", "25.50", {{"01", "30.00"}}, "4.50"), ""},
        {"a change a cent off", documento("65", "1", "25.50", {{"01", "30.00"}}, "4.51"), "869"},
        {"an NF-e paid short", documento("55", "1", "25.50", {{"15", "10.00"}}), ""},
        {"an NF-e's wrong change", documento("55", "1", "25.50", {{"01", "30.00"}}, "5.00"), "869"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(sefaz_server::pagamentosRecusados(caso.xml), QLatin1String(caso.cStat));
    }
}

// A return's totals are its items' sums to the cent, and vNF the sum of the totals.
TEST(SefazServerPagamentosTest, AReturnsTotalsAreItsItemsSums) {
    const auto nota = [](const char* vIPIDevol, const char* vNF) {
        return QStringLiteral(
                   "<NFe><infNFe><det nItem=\"1\"><prod><vProd>10.00</vProd><vOutro>1.00</vOutro></prod><imposto><ICMS><ICMSSN900>"
                   "<vBC>0.00</vBC><vBCST>5.00</vBCST><vICMSST>0.90</vICMSST></ICMSSN900></ICMS><PIS><PISOutr><vBC>0.00</vBC>"
                   "</PISOutr></PIS></imposto><impostoDevol><pDevol>42.86</pDevol><IPI><vIPIDevol>4.29</vIPIDevol></IPI></impostoDevol>"
                   "</det><det nItem=\"2\"><prod><vProd>2.50</vProd></prod><impostoDevol><IPI><vIPIDevol>4.29</vIPIDevol></IPI>"
                   "</impostoDevol></det><total><ICMSTot><vBC>0.00</vBC><vBCST>5.00</vBCST><vST>0.90</vST><vProd>12.50</vProd>"
                   "<vOutro>1.00</vOutro><vIPIDevol>%1</vIPIDevol><vNF>%2</vNF></ICMSTot></total></infNFe></NFe>")
            .arg(QLatin1String(vIPIDevol), QLatin1String(vNF));
    };
    EXPECT_EQ(sefaz_server::totalDivergente(nota("8.58", "22.98")), QString());
    EXPECT_EQ(sefaz_server::totalDivergente(nota("8.57", "22.97")), QStringLiteral("vIPIDevol 857 != 858"));
    EXPECT_EQ(sefaz_server::totalDivergente(nota("8.58", "22.99")), QStringLiteral("vNF 2299 != 2298"));
}

}  // namespace

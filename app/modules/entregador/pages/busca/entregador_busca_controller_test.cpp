/*
 * Checks the search and the ordering on drivers built in memory. A table of typed texts is run
 * against three drivers, one without a document and one without a phone, and the sort is checked
 * on names that differ in case and accents.
 */
#include "app/modules/entregador/pages/busca/entregador_busca_controller.h"

#include <gtest/gtest.h>

namespace entregador_busca_controller_test {

// The name doubles as the id. A default QString leaves the document or phone null, which is how
// these tests express a missing one.
EntregadorConfigDto entregador(const QString& nome, const QString& cpfCnpj, const QString& fone) {
    EntregadorConfigDto e;
    e.base = BaseDtoFields{nome, {}, {}, {}};
    e.nome = nome;
    e.cpfCnpj = cpfCnpj;
    e.fone = fone;
    return e;
}

// Each word must match the name without accents, the CPF/CNPJ's letters and digits or the phone.
TEST(EntregadorBuscaControllerTest, EveryWordMustMatchNameDocumentOrPhone) {
    const QList<EntregadorConfigDto> todos{entregador(QStringLiteral("João Silva"), QStringLiteral("12345678909"), QStringLiteral("(14) 99876-5432")),
                                           entregador(QStringLiteral("Joana Souza"), QString(), QStringLiteral("(11) 3333-4444")),
                                           entregador(QStringLiteral("Zé"), QStringLiteral("11222333000181"), QString())};
    const struct {
        const char* texto;
        QStringList esperados;
    } casos[] = {
        {"", {QStringLiteral("João Silva"), QStringLiteral("Joana Souza"), QStringLiteral("Zé")}},
        {"joao", {QStringLiteral("João Silva")}},
        {"jo silva", {QStringLiteral("João Silva")}},
        {"jo  souza", {QStringLiteral("Joana Souza")}},
        {"123.456", {QStringLiteral("João Silva")}},
        {"11.222.333/0001-81", {QStringLiteral("Zé")}},
        {"3333", {QStringLiteral("Joana Souza")}},
        // Without letters or digits a word never matches a document, but still a phone.
        {"-", {QStringLiteral("João Silva"), QStringLiteral("Joana Souza")}},
        {"joana 999", {}},
    };
    // Null services are enough here because `where` and `sort` use only the list passed in;
    // `fetch` would need both.
    EntregadorBuscaController controller(nullptr, nullptr);
    for (const auto& caso : casos) {
        QStringList nomes;
        for (const EntregadorConfigDto& e : controller.where(todos, QString::fromUtf8(caso.texto))) nomes << e.nome;
        EXPECT_EQ(nomes, caso.esperados) << caso.texto;
    }
}

TEST(EntregadorBuscaControllerTest, NamesSortWithoutCaseOrAccents) {
    QList<EntregadorConfigDto> lista{entregador(QStringLiteral("bruno"), {}, {}), entregador(QStringLiteral("Álvaro"), {}, {}),
                                     entregador(QStringLiteral("Ana"), {}, {})};
    EntregadorBuscaController(nullptr, nullptr).sort(lista);
    EXPECT_EQ(lista[0].nome, QStringLiteral("Álvaro"));
    EXPECT_EQ(lista[1].nome, QStringLiteral("Ana"));
    EXPECT_EQ(lista[2].nome, QStringLiteral("bruno"));
}

}  // namespace entregador_busca_controller_test

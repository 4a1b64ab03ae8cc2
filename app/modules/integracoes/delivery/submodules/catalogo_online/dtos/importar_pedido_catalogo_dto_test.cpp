/*
 * Checks how an order's JSON text becomes an ImportarPedidoCatalogoDto and goes back to JSON. Each
 * test starts from the complete order built by pedidoCompleto, changes a part of it where needed
 * and reads it through ler, which passes a fixed current time. The tables of cases hold one change
 * and its expected outcome per row, and a loop applies each change to a fresh order. Together they
 * cover the round trip, the values that fall back to a default, the input that raises
 * FormatException and the text that describes the order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/modules/integracoes/delivery/submodules/catalogo_online/dtos/importar_pedido_catalogo_dto.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace importar_pedido_catalogo_dto_test {

using json = nlohmann::ordered_json;

// Being fixed, it makes the fallback for a missing creation time predictable: the cases below
// expect exactly "2026-05-04T12:30:00.000".
const QDateTime kAgora(QDate(2026, 5, 4), QTime(12, 30, 0));

// An order with every record of the tree, each optional value present once.
json pedidoCompleto() {
    // The table cases overwrite or erase keys by path, such as Itens[0].Produto, so removing a
    // record here breaks the cases that reach into it. Number forms are mixed on purpose of
    // coverage: Preco is 15 in one place and 20.0 in another, and TipoProdutoComposicao is a text.
    // ChaveDesconhecida shows that an extra key does not stop the reading.
    return json::parse(R"({
      "Codigo": "A12", "MesaComanda": {"Id": "m-1", "Numero": 5, "IsMesa": true},
      "DataHoraCriadoTz": "2026-05-04T09:15:30.250-03:00", "Status": "Novo",
      "Itens": [
        {"IdCarrinhoItem": "c-1", "Observacao": "sem cebola", "Quantidade": 2, "Total": 30.02,
         "Produto": {"Id": "p-1", "Codigo": "10", "Nome": "Pizza", "DescricaoCompleta": "Pizza grande",
                     "IdCategoria": "cat", "Unidade": {"Nome": "UN", "NumeroCasasDecimais": 0}, "Preco": 15,
                     "TipoProdutoComposicao": "2", "FormaCalculoMultissabor": 1},
         "SubItens": [{"Complemento": {"Id": "g-1", "Nome": "Borda", "QuantidadeMinima": 0, "QuantidadeMaxima": 2,
                                       "Itens": [{"Id": "o-1", "Nome": "Catupiry", "Valor": 4.5}]},
                       "Itens": [{"Id": "o-1", "Nome": "Catupiry", "Valor": 4.5},
                                 {"Id": "o-1", "Nome": "Catupiry", "Valor": 4.5}]}],
         "Composicoes": [{"IdProduto": "s-1", "Nome": "Calabresa", "Preco": 10, "Quantidade": 0.5},
                         {"IdProduto": "s-2", "Nome": "Atum", "Preco": 20.0, "Quantidade": 0.5}]}],
      "Cliente": {"Nome": "Ana", "Telefone": "11999990000", "CpfCnpj": "529.982.247-25", "Logradouro": "Rua A",
                  "Numero": "10", "Complemento": "ap 2", "Bairro": "Centro", "Cidade": "São Paulo", "Cep": "01001000",
                  "PontoReferencia": "praça", "CodigoCidade": 3550308, "Uf": "SP"},
      "FormaEntrega": {"Codigo": 0, "Nome": "Entrega"},
      "FormaPagamento": {"Codigo": 2, "Nome": "PIX",
                         "Transacao": {"PixEndToEndId": "E123", "CartaoTid": "t", "CartaoNsu": "n",
                                       "CartaoCodigoAutorizacao": "a", "CartaoBandeira": "b", "CartaoTBand": "01",
                                       "NomeInstituicaoFinanceira": "Banco", "CnpjInstituicaoFinanceira": "11222333000181",
                                       "FaturaContaDigitalId": 77}},
      "CobrancaAntecipada": true, "TotalBruto": 90, "Total": 90.5, "Troco": 0.5, "Id": 1234,
      "TaxaDelivery": {"Nome": "Bairro", "Valor": 10},
      "Observacao": "portão azul",
      "CupomDesconto": {"Id": "cp-1", "CodigoCupom": "DEZ", "DescricaoCupom": "Dez", "IsDescontoPercentual": true,
                        "TipoAplicacaoCupom": 1, "ValorDescontoAplicadoCupom": 10, "HabilitadoLimiteGeralCupom": true},
      "ChaveDesconhecida": [1, 2]
    })");
}

// Throws whatever fromJson throws, which the refusal cases rely on.
ImportarPedidoCatalogoDto ler(const json& j) { return ImportarPedidoCatalogoDto::fromJson(j, kAgora); }

// Compares two read orders, not the original JSON, so keys that the reader drops, such as
// ChaveDesconhecida, do not matter here.
TEST(ImportarPedidoCatalogoDto, WritingThenReadingGivesBackEveryKeptValue) {
    const ImportarPedidoCatalogoDto pedido = ler(pedidoCompleto());
    // A fatal assertion leaves the test at once, so the optionals dereferenced on the following
    // lines are known to hold a value.
    ASSERT_TRUE(pedido.formaPagamento && pedido.formaPagamento->transacao);
    EXPECT_EQ(pedido.formaPagamento->transacao->faturaContaDigitalId, 77);
    ASSERT_TRUE(pedido.itens && pedido.itens->first().subItens);
    EXPECT_EQ(pedido.itens->first().subItens->first().itens->size(), 2) << "an option chosen twice stays twice";
    // Going through dump and parse tests the written text itself, the same form in which the
    // service stores an order in its error queue.
    const ImportarPedidoCatalogoDto relido = ler(json::parse(pedido.toJson().dump()));
    EXPECT_EQ(relido, pedido);
    // The first reading starts from a text with the offset -03:00 and the second from what toJson
    // wrote, so this catches a time shifted by being converted twice.
    EXPECT_EQ(relido.dataHoraCriado, pedido.dataHoraCriado) << "the same local moment";
    EXPECT_EQ(pedido.toJson()["Id"], json(1234));
    // The equality above is not enough: the JSON library treats 1234 and 1234.0 as equal, so the
    // number's type is checked separately.
    EXPECT_TRUE(pedido.toJson()["Id"].is_number_integer());
}

TEST(ImportarPedidoCatalogoDto, TheCreationTimeIsKeptAsThisDevicesLocalTime) {
    // The expected value is converted on the running machine, so the test holds in any time zone.
    // At UTC-3 it is 2026-05-04T09:15:30.250, and at UTC it is 2026-05-04T12:15:30.250.
    const QDateTime esperado = QDateTime::fromString("2026-05-04T09:15:30.250-03:00", Qt::ISODateWithMs).toLocalTime();
    EXPECT_EQ(ler(pedidoCompleto()).dataHoraCriado, esperado.toString("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// What each key's rule makes of one changed value of a full order.
TEST(ImportarPedidoCatalogoDto, ValuesReadByTheirKeysRules) {
    struct Caso {
        const char* nome;
        std::function<void(json&)> muda;
        std::function<bool(const ImportarPedidoCatalogoDto&)> confere;
    };
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // the changes made through it would never reach the order.
    auto produto = [](json& j) -> json& { return j["Itens"][0]["Produto"]; };
    // Dereferences without a check, so it suits only cases that keep the first line and its
    // product.
    auto tipo = [](const ImportarPedidoCatalogoDto& p) { return p.itens->first().produto->tipoProdutoComposicao; };
    // 4294967297 is 2^32 + 1 and 4294967298 is 2^32 + 2. Cut to 32 bits they would become 1 and 2,
    // both valid kinds, so these rows fail if a value is narrowed before it is compared. An
    // unknown coupon kind reads as none, while an unknown product kind reads as normal.
    const QList<Caso> casos{
        {"no change", [](json& j) { j["Troco"] = 0.5; }, [](const auto& p) { return p.troco == 0.5; }},
        {"no Troco gives 0", [](json& j) { j.erase("Troco"); }, [](const auto& p) { return p.troco == 0; }},
        {"no creation time is now", [](json& j) { j.erase("DataHoraCriadoTz"); },
         [](const auto& p) { return p.dataHoraCriado == "2026-05-04T12:30:00.000"; }},
        {"a blank creation time is now", [](json& j) { j["DataHoraCriadoTz"] = " "; },
         [](const auto& p) { return p.dataHoraCriado == "2026-05-04T12:30:00.000"; }},
        {"Id as a text of digits", [](json& j) { j["Id"] = "1234"; }, [](const auto& p) { return p.id == 1234; }},
        {"integral TotalBruto", [](json& j) { j["TotalBruto"] = 10; }, [](const auto& p) { return p.totalBruto == 10.0; }},
        {"integral coupon discount", [](json& j) { j["CupomDesconto"]["ValorDescontoAplicadoCupom"] = 5; },
         [](const auto& p) { return p.cupomDesconto->valorDescontoAplicadoCupom == 5.0; }},
        {"coupon flags default false",
         [](json& j) {
             // One flag is erased and the other set to null, so both forms of absence are covered
             // in one row.
             j["CupomDesconto"].erase("IsDescontoPercentual");
             j["CupomDesconto"]["HabilitadoLimiteGeralCupom"] = nullptr;
         },
         [](const auto& p) { return !p.cupomDesconto->isDescontoPercentual && !p.cupomDesconto->habilitadoLimiteGeralCupom; }},
        {"unknown coupon kind gives none", [](json& j) { j["CupomDesconto"]["TipoAplicacaoCupom"] = 9; },
         [](const auto& p) { return !p.cupomDesconto->tipoAplicacaoCupom; }},
        {"a coupon kind whose low bits are 1 gives none",
         [](json& j) { j["CupomDesconto"]["TipoAplicacaoCupom"] = 4294967297LL; },
         [](const auto& p) { return !p.cupomDesconto->tipoAplicacaoCupom; }},
        {"no Itens gives no list",
         [](json& j) { j.erase("Itens"); },
         [](const auto& p) { return !p.itens && p.qtdItens() == 0 && !p.toJson().contains("Itens"); }},
        {"kind 2 as a number", [&](json& j) { produto(j)["TipoProdutoComposicao"] = 2; },
         [&](const auto& p) { return tipo(p) == EnumTipoProdutoComposicao::multissabor; }},
        {"kind as letters", [&](json& j) { produto(j)["TipoProdutoComposicao"] = "ab"; },
         [&](const auto& p) { return tipo(p) == EnumTipoProdutoComposicao::normal; }},
        {"kind 0", [&](json& j) { produto(j)["TipoProdutoComposicao"] = 0; },
         [&](const auto& p) { return tipo(p) == EnumTipoProdutoComposicao::normal; }},
        {"kind 3", [&](json& j) { produto(j)["TipoProdutoComposicao"] = "3"; },
         [&](const auto& p) { return tipo(p) == EnumTipoProdutoComposicao::normal; }},
        {"a kind whose low bits are 2", [&](json& j) { produto(j)["TipoProdutoComposicao"] = "4294967298"; },
         [&](const auto& p) { return tipo(p) == EnumTipoProdutoComposicao::normal; }},
        {"no kind", [&](json& j) { produto(j).erase("TipoProdutoComposicao"); },
         [&](const auto& p) { return tipo(p) == EnumTipoProdutoComposicao::normal; }},
    };
    for (const Caso& caso : casos) {
        // A new order for each row keeps one row's change from leaking into the next.
        json j = pedidoCompleto();
        caso.muda(j);
        // The row's name is printed only when the check is false. An exception from ler ends the
        // whole test, leaving the later rows unrun.
        EXPECT_TRUE(caso.confere(ler(j))) << caso.nome;
    }
}

// Any broken key refuses the whole order; the caller queues it as it came.
TEST(ImportarPedidoCatalogoDto, ABrokenKeyRefusesTheOrder) {
    struct Caso {
        const char* nome;
        std::function<void(json&)> muda;
        const char* texto;  // null: any refusal
    };
    // The rows with a text are decimals that are missing or null. 9223372036854775808 is 2^63, one
    // past the largest signed 64-bit integer, and 18446744073709551615 is 2^64 - 1, which would
    // turn into -1 if cast to signed. Both are parsed from text, which stores them as unsigned
    // numbers.
    const QList<Caso> casos{
        {"no Id", [](json& j) { j.erase("Id"); }, nullptr},
        {"Id null", [](json& j) { j["Id"] = nullptr; }, nullptr},
        {"Id the text null", [](json& j) { j["Id"] = "null"; }, nullptr},
        {"Id fractional", [](json& j) { j["Id"] = 12.5; }, nullptr},
        {"Id past the largest integer", [](json& j) { j["Id"] = json::parse("9223372036854775808"); }, nullptr},
        {"Numero past the largest integer",
         [](json& j) { j["MesaComanda"]["Numero"] = json::parse("18446744073709551615"); }, nullptr},
        {"TotalBruto null", [](json& j) { j["TotalBruto"] = nullptr; }, "Valor inválido."},
        {"no Total", [](json& j) { j.erase("Total"); }, "Valor inválido."},
        {"line without Quantidade", [](json& j) { j["Itens"][0].erase("Quantidade"); }, "Valor inválido."},
        {"fee without Valor", [](json& j) { j["TaxaDelivery"].erase("Valor"); }, "Valor inválido."},
        {"Codigo a number", [](json& j) { j["Codigo"] = 12; }, nullptr},
        {"Total a text", [](json& j) { j["Total"] = "90.5"; }, nullptr},
        {"Numero fractional", [](json& j) { j["MesaComanda"]["Numero"] = 5.5; }, nullptr},
        {"IsMesa a number", [](json& j) { j["MesaComanda"]["IsMesa"] = 1; }, nullptr},
        {"Itens an object", [](json& j) { j["Itens"] = json::object(); }, nullptr},
        {"a line not an object", [](json& j) { j["Itens"][0] = 3; }, nullptr},
        {"CartaoTid a number", [](json& j) { j["FormaPagamento"]["Transacao"]["CartaoTid"] = 1; }, nullptr},
        {"creation time not a date", [](json& j) { j["DataHoraCriadoTz"] = "ontem"; }, nullptr},
    };
    for (const Caso& caso : casos) {
        json j = pedidoCompleto();
        caso.muda(j);
        try {
            ler(j);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining rows still run. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << caso.nome << ": read";
        } catch (const FormatException& e) {
            if (caso.texto) EXPECT_EQ(e.text(), caso.texto) << caso.nome;
        }
    }
}

TEST(ImportarPedidoCatalogoDto, DescriptionNamesTheTableTabOrCustomer) {
    struct Caso {
        json mesaComanda;
        json cliente;
        const char* descricao;
    };
    // The first row has both a table and a customer, and the table wins. A missing IsMesa reads as
    // a tab, so Numero 3 alone gives "Comanda 3". A customer without a name counts as no customer
    // for the description.
    const QList<Caso> casos{
        {{{"Numero", 5}, {"IsMesa", true}}, {{"Nome", "Ana"}}, "Mesa 5"},
        {{{"Numero", 12}, {"IsMesa", false}}, nullptr, "Comanda 12"},
        {{{"Numero", 3}}, nullptr, "Comanda 3"},
        {nullptr, {{"Nome", "Ana"}}, "Ana"},
        {nullptr, {{"Telefone", "1"}}, "Cliente não informado"},
        {nullptr, nullptr, "Cliente não informado"},
    };
    for (const Caso& caso : casos) {
        json j = pedidoCompleto();
        // A nullptr in the table becomes a JSON null under the key, so these rows test a null
        // record rather than an absent key.
        j["MesaComanda"] = caso.mesaComanda;
        j["Cliente"] = caso.cliente;
        EXPECT_EQ(ler(j).descricao(), caso.descricao);
    }
}

}  // namespace importar_pedido_catalogo_dto_test

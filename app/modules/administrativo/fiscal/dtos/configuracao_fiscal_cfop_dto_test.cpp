/*
 * Checks the two lookups of the CFOP table, including the exact text of their errors, and then the
 * table's size and descriptions. One list of cases serves both lookups: a case with a kind
 * searches by kind, one without searches by number. The cases depend on the order of the rows, so
 * moving a row can break them.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/fiscal/dtos/configuracao_fiscal_cfop_dto.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace configuracao_fiscal_cfop_dto_test {

TEST(ConfiguracaoFiscalCfopDtoTest, LookupsByKindAndNumberTakeTheFirstRowOrSayWhatIsMissing) {
    struct Case {
        const char* nome;
        // When a kind is given, `codigo` is not used and stays 0 in the cases.
        std::optional<EnumTipoCfop> tipo;
        int codigo;
        // Empty: the lookup throws `erro`.
        QString encontrado;
        QString erro;
    };
    const std::vector<Case> cases = {
        {"a sale of third-party goods", EnumTipoCfop::VendaCompraNormal, 0, QStringLiteral("5102"), {}},
        {"own production", EnumTipoCfop::VendaCompraProducaoPropriaNormal, 0, QStringLiteral("5101"), {}},
        {"a normal return is the first of its three rows", EnumTipoCfop::DevolucaoNormal, 0, QStringLiteral("1603"), {}},
        {"an interstate return with ST", EnumTipoCfop::DevolucaoSubstituicaoOutraUF, 0, QStringLiteral("6411"), {}},
        {"a kind described but without a row", EnumTipoCfop::VendaCompraProducaoPropriaSubstituicao, 0, {},
         QStringLiteral("Nenhuma configuração de CFOP encontrada para o tipo Venda/Compra produção própria substituição.")},
        {"a number in the table", std::nullopt, 5405, QStringLiteral("5405"), {}},
        {"an interstate sale is not in the table", std::nullopt, 6102, {},
         QStringLiteral("Nenhuma configuração de CFOP encontrada para o código 6102.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // The declared return type keeps the reference to the table's row; without it the lambda
        // would return a copy.
        const auto buscar = [&c]() -> const ConfiguracaoFiscalCfopDto& {
            return c.tipo ? ConfiguracaoFiscalCfopDto::getByTipo(*c.tipo) : ConfiguracaoFiscalCfopDto::getByCodigo(c.codigo);
        };
        if (!c.encontrado.isEmpty()) {
            EXPECT_EQ(buscar().codigo, c.encontrado);
            continue;
        }
        try {
            buscar();
            // Reached only when the lookup returned a row, which would otherwise let a case that
            // expects an error pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), c.erro);
        }
    }
}

TEST(ConfiguracaoFiscalCfopDtoTest, TheTableHasFifteenRowsAndThreeKindsHaveNoDescription) {
    EXPECT_EQ(ConfiguracaoFiscalCfopDto::values().size(), 15);
    // The two reimbursement rows share one text and differ only in number, so a description
    // doesn't identify a row.
    EXPECT_EQ(ConfiguracaoFiscalCfopDto::getByCodigo(5603).descricao, ConfiguracaoFiscalCfopDto::getByCodigo(1603).descricao);
    EXPECT_EQ(ConfiguracaoFiscalCfopDto::getByCodigo(5102).tipoCfopDescricao(),
              QStringLiteral("5102 - Venda de mercadoria de terceiros"));
    EXPECT_EQ(EnumTipoCfopHelper::getDescription(EnumTipoCfop::VendaCompraCombustivel), QStringLiteral("Venda/Compra combustível"));
    // These kinds have rows of their own, so an empty description doesn't mean that a kind is
    // absent from the table.
    for (EnumTipoCfop semDescricao : {EnumTipoCfop::VendaCompraCombustivelOutraUF, EnumTipoCfop::VendaCompraNormalForaDoEstabelecimento,
                                      EnumTipoCfop::VendaCompraProducaoPropriaNormalForaDoEstabelecimento})
        EXPECT_TRUE(EnumTipoCfopHelper::getDescription(semDescricao).isEmpty());
}

}  // namespace configuracao_fiscal_cfop_dto_test

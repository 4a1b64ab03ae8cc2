/*
 * Checks that stored numbers and kinds convert both ways, that the table's texts sit at the right
 * positions, and that numbers outside the table are refused with the value named in the error.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/enums/enum_tipo_autenticacao.h"
#include "app/shared/exceptions/erro_enum_exception.h"
#include "testing/temp_folder.h"

namespace {

class EnumTipoAutenticacaoTest : public WorkingFolderTest {};

TEST_F(EnumTipoAutenticacaoTest, StoredValueIsThePositionAndUnknownValuesFail) {
    using namespace EnumTipoAutenticacaoExtension;
    for (int stored = 0; stored < 24; ++stored) {
        EXPECT_EQ(value(getByValue(stored)), stored);
    }
    // The round trip above would still pass if enumerators were swapped; this pins one kind to its
    // number.
    EXPECT_EQ(getByValue(15), EnumTipoAutenticacao::abrirConfigNoAutoatendimento);
    EXPECT_EQ(descricao(EnumTipoAutenticacao::visualizarTotais),
              QStringLiteral("Permissão para visualizar totais."));
    EXPECT_EQ(toString(EnumTipoAutenticacao::reimpressaoTicket),
              QStringLiteral("EnumTipoAutenticacao.reimpressaoTicket"));
    EXPECT_TRUE(descricao(EnumTipoAutenticacao::proximaAutenticacao3).isEmpty());

    // Just past the end, just before the start, and no value at all.
    const std::pair<std::optional<int>, QString> bad[] = {
        {24, QStringLiteral("24")}, {-1, QStringLiteral("-1")}, {std::nullopt, QStringLiteral("null")}};
    for (const auto& [stored, shown] : bad) {
        try {
            getByValue(stored);
            // Reached only if nothing was thrown, so a value accepted by mistake fails the test.
            ADD_FAILURE() << shown.toStdString();
        } catch (const ErroEnumException& e) {
            EXPECT_EQ(e.detalhe(),
                      QStringLiteral("Enum: \"EnumTipoAutenticacao\", Value: \"%1\".").arg(shown));
        }
    }
}

}  // namespace

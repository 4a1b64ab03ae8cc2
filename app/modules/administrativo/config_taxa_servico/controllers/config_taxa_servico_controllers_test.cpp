/*
 * Checks the rules of the fee form's controller and the list's search. Most tests pass null
 * services because they touch only the fee in memory; the last one saves through the real service
 * and local repository on a test database.
 */
#include <gtest/gtest.h>

#include "app/modules/administrativo/config_taxa_servico/controllers/config_taxa_servico_cadastro_controller.h"
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"
#include "app/testdata/app_database_test.h"

namespace config_taxa_servico_controllers_test {

// The value of 10 is above zero, and the type stays at the record's default, a percentage.
TaxaServicoDto taxa(const QString& nome, bool gorjeta = false) {
    TaxaServicoDto t;
    t.base = BaseDtoFields();
    t.nome = nome;
    t.valor = 10;
    t.gorjeta = gorjeta;
    return t;
}

// Covers 2 × 7 × 2 = 28 combinations. Without NFC-e the answer is no even for a marked fee; with
// it, "RJ" and the empty state say yes only when the fee is already marked.
TEST(ConfigTaxaServicoCadastroControllerTest, TheTipMarkIsOfferedWithNfceInFourStatesOrWhenAlreadyMarked) {
    const QString ufs[] = {"AM", "SP", "ES", "CE", "sp", "RJ", ""};
    for (const bool nfce : {false, true}) {
        for (const QString& uf : ufs) {
            for (const bool marcada : {false, true}) {
                ConfigTaxaServicoCadastroController ctrl(nullptr, nullptr, nfce, uf);
                ctrl.setTaxaFromDto(taxa(QStringLiteral("Gorjeta"), marcada));
                const bool estadoDaLista = uf != "RJ" && !uf.isEmpty();
                EXPECT_EQ(ctrl.exibirGorjeta(), nfce && (estadoDaLista || marcada))
                    << "NFC-e " << nfce << " UF '" << uf.toStdString() << "' marcada " << marcada;
            }
        }
    }
}

TEST(ConfigTaxaServicoCadastroControllerTest, ANewFeeStartsAsAPercentageOfZeroAndFillsTheRecordsGaps) {
    ConfigTaxaServicoCadastroController ctrl(nullptr, nullptr, true, QStringLiteral("SP"));
    // A new fee has no creation time, which is what canDelete() looks at.
    EXPECT_FALSE(ctrl.canDelete());
    TaxaServicoStore& t = ctrl.taxa();
    EXPECT_FALSE(t.nome());
    EXPECT_EQ(t.tipo(), EnumTipoTaxaServico::percentual);
    EXPECT_EQ(t.valor(), 0.0);
    EXPECT_EQ(t.obrigatoria(), false);
    // The store's fields can be empty but the record's cannot, so toDto() has to put a default in
    // place of each one cleared here.
    t.setTipo(std::nullopt);
    t.setValor(std::nullopt);
    t.setObrigatoria(std::nullopt);
    t.setGorjeta(std::nullopt);
    const TaxaServicoDto dto = t.toDto();
    EXPECT_TRUE(dto.nome.isEmpty());
    EXPECT_EQ(dto.tipo, EnumTipoTaxaServico::percentual);
    EXPECT_EQ(dto.valor, 0.0);
    EXPECT_FALSE(dto.obrigatoria);
    EXPECT_FALSE(dto.gorjeta);
    // The identifier must survive the conversion, or saving would write a different record.
    EXPECT_EQ(dto.base->id, t.base.id);
}

TEST(ConfigTaxaServicoBuscaControllerTest, ASearchIgnoresAccentsAndCaseAndNeedsEveryWord) {
    const ConfigTaxaServicoBuscaController busca(nullptr);
    const QList<TaxaServicoDto> taxas{taxa(QStringLiteral("Serviço de água")), taxa(QStringLiteral("Serviço")),
                                      taxa(QStringLiteral("Couvert"))};
    const auto nomes = [&](const QString& texto) {
        QStringList n;
        for (const TaxaServicoDto& t : busca.where(taxas, texto)) n << t.nome;
        return n;
    };
    // The words need not be adjacent: "de" stands between the two that were typed.
    EXPECT_EQ(nomes(QStringLiteral("servico agua")), QStringList{QStringLiteral("Serviço de água")});
    EXPECT_EQ(nomes(QStringLiteral("SERVIÇO")), (QStringList{QStringLiteral("Serviço de água"), QStringLiteral("Serviço")}));
    // An empty search keeps the full list.
    EXPECT_EQ(nomes(QString()).size(), 3);
    // Each word occurs in some fee, but no single fee has both.
    EXPECT_TRUE(nomes(QStringLiteral("couvert agua")).isEmpty());
}

class ConfigTaxaServicoCadastroSaveTest : public AppDatabaseTest {};

// The new fee's value is 0 and only the name is filled in. The first save must throw; after the
// value becomes 10, the same controller saves normally, so a refused save does not spoil it.
TEST_F(ConfigTaxaServicoCadastroSaveTest, AFeeOfZeroPassesTheFormButNotTheSave) {
    auto service = std::make_shared<TaxaServicoService>(std::make_shared<TaxaServicoRepositoryLocal>(), nullptr);
    ConfigTaxaServicoCadastroController ctrl(service, nullptr, false, QString());
    ctrl.taxa().setNome(QStringLiteral("Serviço"));
    try {
        ctrl.save();
        // Reached only if save() did not throw.
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O valor da taxa deve ser maior que zero."));
    }
    ctrl.taxa().setValor(10);
    ctrl.save();
    EXPECT_EQ(service->getAll().size(), 1);
}

}  // namespace config_taxa_servico_controllers_test

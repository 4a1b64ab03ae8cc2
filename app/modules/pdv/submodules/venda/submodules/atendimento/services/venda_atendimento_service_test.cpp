#include <gtest/gtest.h>

#include "app/app_schema.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/dtos/testdata/base_centralizada_de_teste.h"
#include "app/testdata/app_database_test.h"

namespace venda_atendimento_service_test {

// The sessions' exchange with the centralised base as a test scripts it; every call is kept.
class AtendimentoSincGravado : public IVendaAtendimentoSincService {
public:
    // Logged under a different name from the next method, though both return the same flag, so the
    // call list shows which question was asked.
    bool existsAtendimentoAberto() override { return registrar("aberto", abertoNaNuvem); }
    bool existsAtendimentoAbertoEmMesaOuComanda() override { return registrar("mesaOuComanda", abertoNaNuvem); }
    bool verificaIdentificadorDisponivel(const QString&) override { return registrar("identificador", livreNaNuvem); }
    QList<VendaAtendimentoDto> updatePatch(const JsonPatchDocument& documento) override {
        chamadas << QStringLiteral("patch");
        // Keeps only the latest document, in its serialised form, so the test can check paths and
        // values as they would be sent.
        patch = documento.toJson();
        return resposta;
    }
    VendaAtendimentoDto post(const VendaAtendimentoDto& atendimento) override {
        chamadas << QStringLiteral("post");
        return atendimento;
    }
    VendaAtendimentoDto put(const VendaAtendimentoDto& atendimento) override {
        chamadas << QStringLiteral("put");
        return atendimento;
    }

    QStringList chamadas;
    // Both presets contradict what an empty local database answers (nothing open, identifier
    // free), so a result reveals which side gave it.
    bool abertoNaNuvem = true;
    bool livreNaNuvem = false;
    nlohmann::ordered_json patch;
    QList<VendaAtendimentoDto> resposta;

private:
    // Logs the call before returning the preset, which keeps chamadas in call order.
    bool registrar(const char* chamada, bool valor) {
        chamadas << QString::fromLatin1(chamada);
        return valor;
    }
};

class VendaAtendimentoServiceTest : public AppDatabaseTest {
protected:
    // Each call creates a new service and new repositories but passes the same sinc, so the log
    // and the scripted answers carry over between services in one test.
    VendaAtendimentoService servico() {
        return VendaAtendimentoService(std::make_shared<VendaAtendimentoRepository>(), sinc,
                                       std::make_shared<TaxaServicoRepositoryLocal>());
    }

    std::shared_ptr<AtendimentoSincGravado> sinc = std::make_shared<AtendimentoSincGravado>();
    // The tests rely on the centralised base being inactive until setAtivada(true) is called on
    // this member.
    BaseCentralizadaDeTeste base;
};

TEST_F(VendaAtendimentoServiceTest, ALooseServiceGetsOneFeePerLiveSettingByNameAndAFreshSession) {
    // Inserted before "Couvert" but expected after it, which shows that the fees come back by name
    // and not in insertion order.
    VendaBancoFixture::inserir(*db(), "taxa_servico", {{"id_taxa_servico", "t1"}, {"nome", "Serviço"}, {"tipo", 1}, {"valor", 10}});
    VendaBancoFixture::inserir(*db(), "taxa_servico", {{"id_taxa_servico", "t2"}, {"nome", "Couvert"}, {"tipo", 2}, {"valor", 5}});
    // Carries a deletion time, so only two of the three rows become fees.
    VendaBancoFixture::inserir(*db(), "taxa_servico", {{"id_taxa_servico", "t3"}, {"nome", "Antiga"}, {"tipo", 2},
                                                       {"data_hora_deletado", "2024-01-01T00:00:00.000"}});
    const std::shared_ptr<VendaStore> venda = servico().montarVendaComAtendimento(QString(), QString(), "VARANDA");
    EXPECT_EQ(venda->tipoVenda(), EnumTipoVenda::atendimento);
    ASSERT_EQ(venda->taxasServico().size(), 2);
    EXPECT_EQ(venda->taxasServico()[0]->nome, QStringLiteral("Couvert"));
    EXPECT_EQ(venda->taxasServico()[1]->nome, QStringLiteral("Serviço"));
    ASSERT_TRUE(venda->atendimento());
    EXPECT_TRUE(venda->atendimento()->avulso());
    EXPECT_EQ(venda->atendimento()->identificador(), QStringLiteral("VARANDA"));
    EXPECT_EQ(venda->atendimento()->idVenda, venda->base().id);
    EXPECT_EQ(venda->atendimento()->versao, 1);
    EXPECT_FALSE(venda->atendimento()->emFechamento());
    // The sale exists only in memory at this point, even though its id is already set on the
    // session.
    EXPECT_EQ(db()->rawQuery("SELECT 1 FROM venda").size(), 0) << "nothing is written";

    try {
        // Both ids are filled, which must be refused; FAIL() catches the case where no exception
        // arrives.
        servico().montarVendaComAtendimento("m1", "c1", "1");
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Atendimento não pode pertencer a uma mesa e uma comanda."));
    }
}

TEST_F(VendaAtendimentoServiceTest, TheCentralisedBaseIsAskedOnlyWhenItIsActiveAndThisDeviceSaysNothingIsOpen) {
    VendaAtendimentoService s = servico();
    // With the base inactive the local answers stand alone, and the empty call log proves that
    // nothing was asked remotely.
    EXPECT_FALSE(s.existsAtendimentoAberto());
    EXPECT_TRUE(s.verificaIdentificadorDisponivelAtendimentoAvulso("VARANDA"));
    EXPECT_TRUE(sinc->chamadas.isEmpty());
    base.setAtivada(true);
    EXPECT_TRUE(s.existsAtendimentoAberto());
    EXPECT_TRUE(s.existsAtendimentoAbertoEmMesaOuComanda());
    EXPECT_FALSE(s.verificaIdentificadorDisponivelAtendimentoAvulso("VARANDA"));
    EXPECT_EQ(sinc->chamadas, (QStringList{"aberto", "mesaOuComanda", "identificador"}));
}

// Follows one session through three updates: base inactive, base active with an answer, and base
// active with an empty answer.
TEST_F(VendaAtendimentoServiceTest, AskingForTheBillRaisesTheVersionAndPatchesTheSessionWhenTheBaseIsActive) {
    VendaBancoFixture::inserir(*db(), "venda", {{"id_venda", "v1"}});
    VendaBancoFixture::inserir(*db(), "venda_atendimento", {{"id_venda_atendimento", "a1"}, {"id_venda", "v1"}, {"versao", 3}});
    VendaAtendimentoDto dto;
    dto.base = BaseDtoFields{"a1", {}, {}, {}};
    dto.idVenda = QStringLiteral("v1");
    dto.versao = 3;
    dto.emFechamento = true;
    // Queries the row again on every call, so each check sees what is stored at that moment.
    const auto linha = [&] {
        return db()->rawQuery("SELECT em_fechamento, versao FROM venda_atendimento WHERE id_venda_atendimento = 'a1'").first();
    };
    VendaAtendimentoService s = servico();
    // The row and the dto both start at version 3, and the service alone raises it to 4.
    EXPECT_EQ(s.updateEmFechamento(dto).versao, 4);
    EXPECT_EQ(linha().value("em_fechamento").toInt(), 1);
    EXPECT_EQ(linha().value("versao").toInt(), 4);
    EXPECT_TRUE(sinc->chamadas.isEmpty());

    base.setAtivada(true);
    base.setIdDispositivo(QStringLiteral("dev-9"));
    // Version 9 differs from both the dto's 3 and the 4 that is sent, so finding 9 in the row
    // proves that the answer was stored.
    VendaAtendimentoDto daNuvem = dto;
    daNuvem.versao = 9;
    sinc->resposta = {daNuvem};
    EXPECT_EQ(s.updateEmFechamento(dto).versao, 9) << "the server's session is what is stored";
    EXPECT_EQ(linha().value("versao").toInt(), 9);
    // This reference points into sinc->patch, which the next updatePatch call overwrites, so it
    // must be read before the last update below.
    const nlohmann::ordered_json& ops = sinc->patch["JsonPatchDocument"];
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0]["path"], "0/EmFechamento");
    EXPECT_EQ(ops[1]["path"], "1/Versao");
    // The dto was passed by value earlier and still holds 3, so this second update also sends 4,
    // not 5.
    EXPECT_EQ(ops[1]["value"], 4);
    EXPECT_EQ(ops[2]["path"], "2/IdDispositivo");
    EXPECT_EQ(ops[2]["value"], "dev-9");

    // The patch is still sent, but the service throws before it reaches the repository, which
    // leaves the row at 9.
    sinc->resposta.clear();
    EXPECT_ANY_THROW(s.updateEmFechamento(dto));
    EXPECT_EQ(linha().value("versao").toInt(), 9) << "an empty answer writes nothing";
}

}  // namespace venda_atendimento_service_test

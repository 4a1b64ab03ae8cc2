#include <gtest/gtest.h>

#include "app/modules/administrativo/sincronizacao/submodules/nota_fiscal/services/nota_fiscal_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/mesas_comandas_nuvem_test.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_dtos_fixture.h"

namespace venda_carga_inicial_sem_xml_test {

// A second device joins a shop whose first device issued NFC-e for its counter sales: the
// engine's initial download runs the fiscal documents and then the sales, on a disk too small
// for the documents' XMLs, so the operator is asked how far back to download them.
class VendaCargaInicialSemXmlTest : public MesasComandasNuvemTest {
public:
    void SetUp() override {
        MesasComandasNuvemTest::SetUp();
        base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("NotasFiscais"), QStringLiteral("nota_fiscal")); });
        VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "p0"}, {"descricao", "Arroz"}, {"qtd_estoque", 10},
                                                       {"codigo_produto", 1}});
        // The first device: three counter sales, the first with an NFC-e issued yesterday, the
        // second without one, the third with one issued two years ago.
        for (int codigo = 1; codigo <= 3; ++codigo) {
            const QString id = QStringLiteral("v%1").arg(codigo);
            const QString idNota = codigo == 2 ? QString() : QStringLiteral("nf%1").arg(codigo);
            if (!idNota.isEmpty())
                naNuvem(QStringLiteral("NotasFiscais"),
                        NotaFiscalContract(nota(idNota, codigo, codigo == 1 ? kOntem : kHaDoisAnos), kOutro).toJson());
            naNuvem(QStringLiteral("vendas"), vendaNaNuvem(venda(id, codigo), idNota));
        }
    }

    inline static const QDateTime kOntem = QDateTime::currentDateTime().addDays(-1);
    inline static const QDateTime kHaDoisAnos = QDateTime::currentDateTime().addYears(-2);

    static NotaFiscalDto nota(const QString& id, int numero, const QDateTime& emitida) {
        NotaFiscalDto n;
        n.base = BaseDtoFields{id, emitida, {}, {}};
        n.chaveAcesso = QStringLiteral("chave") + id;
        n.numero = numero;
        n.serie = 1;
        n.cnf = QStringLiteral("1");
        n.situacao = EnumSituacaoNotaFiscal::autorizada;
        n.dataHoraEmissao = emitida;
        n.autorizacao.xmlEnviado = QByteArrayLiteral("<NFe/>");
        n.autorizacao.xmlRetornado = QByteArrayLiteral("<protNFe/>");
        n.autorizacao.protocolo = 135260000000000 + numero;
        return n;
    }
    static Json vendaNaNuvem(const VendaDto& v, const QString& idNota) {
        Json json = VendaContract(v, kOutro).toJson();
        if (!idNota.isEmpty()) json["idNotaFiscal"] = idNota.toStdString();
        return json;
    }
    static VendaDto venda(const QString& id, int codigo) {
        VendaDto v = VendaDtosFixture::vendaDeDez(id, QDateTime(QDate(2026, 12, 1), QTime(9, codigo)),
                                                  QDateTime(QDate(2026, 12, 1), QTime(9, codigo + 1)), kOutro, codigo);
        v.versao = 1;
        return v;
    }

    SincronizacaoService& engine() { return motor({notas, vendas}); }
    QMap<QString, QString> vinculos() {
        QMap<QString, QString> porVenda;
        for (const SqlRow& row : db()->rawQuery(QStringLiteral("SELECT id_venda, id_nota_fiscal FROM venda")))
            porVenda.insert(row.value(QStringLiteral("id_venda")).toString(), row.value(QStringLiteral("id_nota_fiscal")).toString());
        return porVenda;
    }
    // Per local fiscal document, whether it holds its XMLs and its authorisation protocol.
    QMap<QString, QString> notasLocais() {
        QMap<QString, QString> porNota;
        for (const SqlRow& row : db()->rawQuery(QStringLiteral(
                 "SELECT id_nota_fiscal, COALESCE(length(xml_enviado_autorizacao), 0) > 0 AND "
                 "COALESCE(length(xml_retornado_autorizacao), 0) > 0 AS xml, protocolo_autorizacao IS NOT NULL AS protocolo "
                 "FROM nota_fiscal")))
            porNota.insert(row.value(QStringLiteral("id_nota_fiscal")).toString(),
                           QString::fromLatin1(row.value(QStringLiteral("xml")).toBool() ? "xml" : "sem xml") +
                               QString::fromLatin1(row.value(QStringLiteral("protocolo")).toBool() ? ", protocolo" : ""));
        return porNota;
    }
    qint64 violacoesDeChave() { return db()->rawQuery(QStringLiteral("PRAGMA foreign_key_check")).size(); }

    NotaFiscalSincService::Periodo resposta;
    std::shared_ptr<NotaFiscalSincService> notas = std::make_shared<NotaFiscalSincService>(NotaFiscalSincService::Dependencias{
        .repository = std::make_shared<NotaFiscalRepositoryLocal>(),
        .espacoLivre = [] { return std::optional<double>(1); },
        .temTela = [] { return true; },
        .perguntarPeriodo = [this](const QList<PeriodoTamanhoNota>&) -> NotaFiscalSincService::Periodo { return resposta; },
    });
    std::shared_ptr<VendaSincService> vendas = std::make_shared<VendaSincService>(VendaSincService::Dependencias{
        .repository = std::make_shared<VendaRepositoryLocal>(),
        .buscar = [this](const QString& entidade, const QString& id,
                         const QString& dispositivo) { notas->sincFromCloud(entrada(entidade, id, SincronizacaoDto::kInsert, dispositivo)); },
    });
};

// Whatever the operator answers about the XMLs, every sale of the first device arrives with the
// link to its NFC-e: a document the answer left out is fetched for its sale and kept without
// its XMLs, so the database refers to no row it lacks and a later change of the sale is stored.
// A document issued once the device is in keeps its XMLs.
struct Escolha {
    bool confirmado;
    QMap<QString, QString> notas;
};
class VendaCargaInicialPorEscolhaTest : public VendaCargaInicialSemXmlTest, public testing::WithParamInterface<Escolha> {};

TEST_P(VendaCargaInicialPorEscolhaTest, EverySaleArrivesWithItsFiscalDocumentWhateverTheXmlChoice) {
    resposta = {GetParam().confirmado, EnumPeriodoLimpezaXml::tresMeses};
    BaseCentralizadaDto record = *baseRepository->get();
    record.tabelasSincronizadas.clear();

    engine().buscarCargaInicial(loading, record);

    EXPECT_EQ(baseRepository->get()->tabelasSincronizadas, (QStringList{"NotasFiscais", "vendas"}));
    EXPECT_EQ(vinculos(), (QMap<QString, QString>{{"v1", "nf1"}, {"v2", ""}, {"v3", "nf3"}}));
    EXPECT_EQ(notasLocais(), GetParam().notas);
    EXPECT_EQ(violacoesDeChave(), 0);
    EXPECT_EQ(integrityCheck(), QStringLiteral("ok"));

    // The old sale changes on the first device and its change arrives.
    VendaDto alterada = venda(QStringLiteral("v3"), 3);
    alterada.observacao = QStringLiteral("Troca de embalagem");
    alterada.versao = 2;
    naNuvem(QStringLiteral("vendas"), vendaNaNuvem(alterada, QStringLiteral("nf3")));
    EXPECT_NO_THROW(vendas->sincFromCloud(entrada(QStringLiteral("venda"), QStringLiteral("v3"), SincronizacaoDto::kUpdate)));
    EXPECT_EQ(vinculos().value(QStringLiteral("v3")), QStringLiteral("nf3"));
    EXPECT_EQ(db()->rawQuery(QStringLiteral("SELECT observacao FROM venda WHERE id_venda = 'v3'")).first().first().toString(),
              QStringLiteral("Troca de embalagem"));

    naNuvem(QStringLiteral("NotasFiscais"),
            NotaFiscalContract(nota(QStringLiteral("nf4"), 4, QDateTime::currentDateTime().addSecs(60)), kOutro).toJson());
    notas->sincFromCloud(entrada(QStringLiteral("nota_fiscal"), QStringLiteral("nf4"), SincronizacaoDto::kInsert));
    EXPECT_EQ(notasLocais().value(QStringLiteral("nf4")), QStringLiteral("xml, protocolo"));
}

INSTANTIATE_TEST_SUITE_P(
    Escolhas, VendaCargaInicialPorEscolhaTest,
    testing::Values(Escolha{false, {{"nf1", "sem xml, protocolo"}, {"nf3", "sem xml, protocolo"}}},
                    Escolha{true, {{"nf1", "xml, protocolo"}, {"nf3", "sem xml, protocolo"}}}),
    [](const testing::TestParamInfo<Escolha>& info) { return info.param.confirmado ? "Confirmar" : "Cancelar"; });

// A document not yet authorised keeps its XML however old it is, whatever the operator answers:
// it is still to be sent to SEFAZ or consulted, and an empty XML would be sent in its place.
TEST_F(VendaCargaInicialSemXmlTest, ADocumentNotYetAuthorisedKeepsItsXmlWhenTheXmlsAreDeclined) {
    NotaFiscalDto pendente = nota(QStringLiteral("nf5"), 5, kHaDoisAnos);
    pendente.situacao = EnumSituacaoNotaFiscal::naoEnviada;
    pendente.offline = true;
    pendente.autorizacao.xmlRetornado = QByteArrayLiteral("<retEnviNFe/>");
    naNuvem(QStringLiteral("NotasFiscais"), NotaFiscalContract(pendente, kOutro).toJson());
    naNuvem(QStringLiteral("vendas"), vendaNaNuvem(venda(QStringLiteral("v5"), 5), QStringLiteral("nf5")));
    resposta = {false, EnumPeriodoLimpezaXml::tresMeses};
    BaseCentralizadaDto record = *baseRepository->get();
    record.tabelasSincronizadas.clear();

    engine().buscarCargaInicial(loading, record);

    EXPECT_EQ(vinculos().value(QStringLiteral("v5")), QStringLiteral("nf5"));
    EXPECT_EQ(notasLocais().value(QStringLiteral("nf5")), QStringLiteral("xml, protocolo"));
    EXPECT_EQ(notasLocais().value(QStringLiteral("nf3")), QStringLiteral("sem xml, protocolo"));
    EXPECT_EQ(violacoesDeChave(), 0);
}

// A sale naming a fiscal document the centralised base answers it does not have (404, or a 200
// or 204 with no record) still arrives, without the link, so a document lost on the server
// never blocks a device's load; a network failure or an answer that is no record while
// fetching it fails the sales' download instead, not recorded as done, so the next attempt
// resumes at them.
struct DocumentoIndisponivel {
    const char* nome;
    QList<LoopbackResponse> respostas;
    bool carregaAsVendas;
};
class VendaCargaInicialDocumentoIndisponivelTest : public VendaCargaInicialSemXmlTest,
                                                   public testing::WithParamInterface<DocumentoIndisponivel> {};

TEST_P(VendaCargaInicialDocumentoIndisponivelTest, ASaleWhoseFiscalDocumentIsGoneArrivesUnlinkedAndANetworkFailureFailsTheLoad) {
    naNuvem(QStringLiteral("vendas"), vendaNaNuvem(venda(QStringLiteral("v4"), 4), QStringLiteral("nf9")));
    if (!GetParam().respostas.isEmpty())
        base.script(QStringLiteral("GET"), QStringLiteral("NotasFiscais/nf9"), GetParam().respostas);
    BaseCentralizadaDto record = *baseRepository->get();
    record.tabelasSincronizadas.clear();

    if (GetParam().carregaAsVendas) {
        EXPECT_NO_THROW(engine().buscarCargaInicial(loading, record));
        EXPECT_EQ(baseRepository->get()->tabelasSincronizadas, (QStringList{"NotasFiscais", "vendas"}));
        EXPECT_EQ(vinculos(), (QMap<QString, QString>{{"v1", "nf1"}, {"v2", ""}, {"v3", "nf3"}, {"v4", ""}}));
    } else {
        EXPECT_THROW(engine().buscarCargaInicial(loading, record), std::exception);
        EXPECT_EQ(baseRepository->get()->tabelasSincronizadas, (QStringList{"NotasFiscais"}));
    }
    EXPECT_EQ(violacoesDeChave(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Respostas, VendaCargaInicialDocumentoIndisponivelTest,
    testing::Values(DocumentoIndisponivel{"AusenteNaBase", {}, true},
                    DocumentoIndisponivel{"RespostaVazia", {LoopbackResponse::of(200, "")}, true},
                    DocumentoIndisponivel{"RespostaNula", {LoopbackResponse::of(200, "null")}, true},
                    DocumentoIndisponivel{"SemConteudo", {LoopbackResponse::of(204)}, true},
                    DocumentoIndisponivel{"PaginaQualquer", {LoopbackResponse::of(200, "<html>servidor</html>")}, false},
                    DocumentoIndisponivel{"FalhaDaRede", {LoopbackResponse::of(503, R"({"message":"indisponivel"})")}, false}),
    [](const testing::TestParamInfo<DocumentoIndisponivel>& info) { return std::string(info.param.nome); });

}  // namespace venda_carga_inicial_sem_xml_test

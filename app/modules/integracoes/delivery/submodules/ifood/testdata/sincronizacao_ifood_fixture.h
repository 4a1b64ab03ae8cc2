#pragma once

#include <QDeadlineTimer>
#include <chrono>
#include <exception>
#include <thread>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/ifood/sincronizacao/services/sincronizacao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_teste.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "app/modules/produto/testdata/produto_service_completo.h"

// The menu run over the application's real database and the marketplace's double: a local
// base (the triggers queue), the settings of the double's merchant with its catalogue "cat-A"
// (already at "v2"), and every service of the run built as the module binds them.
class SincronizacaoIFoodFixture : public ProdutoDatabaseTest {
protected:
    static constexpr const char* kCatalogo = "cat-A";

    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        setBaseCentralizada(false);
        configuracao->saveOrUpdate(stand.configuracao(kCatalogo));
        stand.ifood.setCatalogs(IFoodServer::kMerchantId, {{{"catalogId", kCatalogo}, {"context", {"DEFAULT"}}}});
        stand.ifood.setVersaoCatalogo(IFoodServer::kMerchantId, "v2");
        db()->execute("DELETE FROM sincronizacao_ifood");
    }

    void enfileirar(const QString& nome, const QString& id) {
        db()->execute("INSERT INTO sincronizacao_ifood (nome_entidade, id_entidade) VALUES (?, ?)", {nome, id});
    }
    QStringList fila() {
        QStringList pares;
        for (const SqlRow& row : db()->rawQuery("SELECT nome_entidade, id_entidade FROM sincronizacao_ifood ORDER BY 1, 2"))
            pares << row["nome_entidade"].toString() + ":" + row["id_entidade"].toString();
        return pares;
    }
    nlohmann::ordered_json catalogo() const { return stand.ifood.catalogoV2(IFoodServer::kMerchantId); }
    // "METHOD path" of every catalogue request, the merchant's prefix left out.
    QStringList pedidos() const {
        QStringList lista;
        const QString prefixo = QStringLiteral("catalog/v2.0/merchants/%1/").arg(QLatin1String(IFoodServer::kMerchantId));
        for (const LoopbackRequest& r : stand.ifood.requestsTo())
            lista << r.method + " " + QUrl::fromPercentEncoding(r.path.toUtf8()).remove("/ifood/").remove(prefixo);
        return lista;
    }

    // A product of the seeded group and subgroup, sold on the marketplace, stored.
    ProdutoDto produtoVendido(const QString& descricao, double preco) {
        ProdutoDto p = novoProduto(descricao);
        p.precoVenda = preco;
        p.vendidoNoIFood = true;
        return salvar(p);
    }
    // An add-on group of the seeded subgroup with these items (name and price), stored.
    ProdComplementoDto complemento(const QString& nome, const QList<QPair<QString, double>>& itens, double maximo) {
        ProdComplementoDto c;
        c.base = BaseDtoFields();
        c.nome = nome;
        c.limiteMinimo = 0;
        c.limiteMaximo = maximo;
        c.idProdSubgrupo = db()->rawQuery("SELECT id_prod_subgrupo FROM prod_subgrupo LIMIT 1").first().first().toString();
        for (const auto& [descricao, preco] : itens) {
            ProdComplementoItemDto item;
            item.base = BaseDtoFields();
            item.descricao = descricao;
            item.preco = preco;
            c.itens << item;
        }
        complementosRepo->save(c, false);
        return *complementosRepo->getById(c.base->id, true);
    }

    // A run on a worker whose operator stops it while the marketplace holds its answer to
    // `metodo` `caminho`; the answer then goes out. What the run ended with.
    std::exception_ptr cancelarDuranteResposta(const QString& metodo, const QString& caminho) {
        stand.ifood.reterProxima(metodo, caminho);
        std::exception_ptr falha;
        std::thread worker([&] {
            try {
                service.sincronizar(context);
            } catch (...) {
                falha = std::current_exception();
            }
        });
        QDeadlineTimer deadline(30000);
        while (stand.server.heldAnswers() == 0 && !deadline.hasExpired()) {
            QCoreApplication::sendPostedEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        context.cancelado = true;
        stand.server.releaseHeldAnswers();
        worker.join();
        return falha;
    }

    IFoodStandIn stand;
    std::shared_ptr<ConfiguracaoIFoodService> configuracao =
        std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    std::shared_ptr<ProdComplementoItemRepositoryLocal> complementoItensRepo =
        std::make_shared<ProdComplementoItemRepositoryLocal>();
    std::shared_ptr<ProdComplementoRepositoryLocal> complementosRepo =
        std::make_shared<ProdComplementoRepositoryLocal>(complementoItensRepo);
    std::shared_ptr<SincronizacaoIFoodService> run = SincronizacaoIFoodService::criar(
        [] { return SQFLiteHelper().getDb(); }, configuracao, produtoServiceCompleto(),
        std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr),
        std::make_shared<ProdFotoService>(std::make_shared<ProdFotoRepositoryLocal>(), nullptr), complementosRepo,
        complementoItensRepo, composicaoItemServiceLocal());
    SincronizacaoIFoodService& service = *run;
    SincronizacaoIFoodContext context;
};

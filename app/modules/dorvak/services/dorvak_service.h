#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"
#include "app/modules/dorvak/dtos/produto_dorvak_dto.h"
#include "app/modules/dorvak/submodules/config_dorvak/services/config_dorvak_service.h"
#include "app/modules/dorvak/submodules/sincronizacao_dorvak/dtos/sincronizacao_dorvak_dto.h"
#include "app/shared/api/dorvak/classificacao_fiscal_contracts.h"
#include "app/shared/api/dorvak/dashboard_resource.h"
#include "app/shared/api/dorvak/dorvak_api.h"
#include "app/shared/api/dorvak/integracao_contracts.h"
#include "app/shared/api/dorvak/produto_lote_response_contract.h"
#include "app/shared/api/dorvak/sincronizacoes_resource.h"

class EntradaDto;
class ProdutoService;
class SincronizacaoDorvakRepositoryLocal;
class SincronizacaoDorvakService;

// The store's side of the tax-data service: sends it the products, applies back the fiscal
// data it returns, asks it to classify one, and links the company to it. Holds no state of its
// own. Blocking: run it off the user-interface thread.
class DorvakService {
public:
    struct Dependencias {
        std::shared_ptr<DorvakApi> api;
        std::shared_ptr<ConfigDorvakService> config;
        std::shared_ptr<ProdutoService> produtos;
        std::shared_ptr<SincronizacaoDorvakService> sincronizacoes;
        std::shared_ptr<SincronizacaoDorvakRepositoryLocal> outbox;
        std::function<std::optional<DadosEmpresaDto>()> dadosEmpresa;
        // The company's customer id in the maker's portal; none while it is not known.
        std::function<std::optional<qint64>()> idClientePortal;
    };

    explicit DorvakService(Dependencias d) : d_(std::move(d)) {}

    // The card to show for a stored product: the service's own classification for a linked
    // store (whose product's pending changes then need not travel), a demonstration for a
    // store without the service's settings. "O Fenmar não está habilitado." when they say off.
    ClassificacaoFiscalProdutoResponseContract processarClassificacaoFiscalProduto(const QString& idProduto) const;

    // The summary of a stock entry's products: the service's own for a linked store (whose
    // products' pending changes then need not travel), a demonstration for a store without the
    // service's settings. Fails with "A entrada não possui produtos.", "Todos os produtos da
    // entrada devem estar vinculados.", "Produtos não encontrados: <ids>.", "O Fenmar não está
    // habilitado." and, for a linked store, "Fornecedor não informado na entrada.".
    ClassificacaoFiscalResponseContract processarClassificacaoFiscalNotaEntrada(const EntradaDto& entrada) const;

    // Sends the whole catalogue, zipped as "produtos.json", under the newly issued token, which
    // the client keeps from then on; nothing without products. The files go once it is sent.
    void cargaInicial(const QString& token) const;
    // One batch of outbox rows: each product once, in the order of its first row. Fails with
    // "Produtos não encontrados: <ids>." (nothing sent) when some product is gone.
    QList<ProdutoLoteResponseContract> salvarProdutos(const QList<SincronizacaoDorvakDto>& linhas) const;
    // The rows' products as deleted; no local read, the products may be gone.
    QList<ProdutoLoteResponseContract> excluirProdutos(const QList<SincronizacaoDorvakDto>& linhas) const;
    // Writes the changes' fiscal data into the local products in one transaction, and drops the
    // outbox rows that very write queued, so the service's own data does not travel back. A
    // change without NCM, or with a CSOSN the table lacks, writes nothing.
    void aplicarAtualizacaoFiscal(const QList<SincronizacaoProdutoDorvakContract>& alteracoes) const;
    // The changes waiting at the service.
    int getSincronizacoesPolling() const;
    // The signed pair that opens the service's link page for this company.
    SsoIntegracaoContract getSsoIntegracao() const;
    // The company's token once the operator authorised the link the pair opened; an
    // HttpException 404 until then.
    std::optional<QString> confirmarIntegracao(const SsoIntegracaoContract& sso) const;
    // Ends the link at the service without waiting: a failure is only logged, and the client
    // forgets its token in any case.
    void desvincular() const;
    DashboardDorvakResponseContract getDashboard() const;
    // Products not deleted.
    int getCountProdutosOrcamento() const;
    // The quote the front end is asked for: the company's portal customer id and its number of
    // products; without that id, fails saying a quote cannot be asked.
    SolicitarOrcamentoContract getSolicitacaoOrcamento() const;

    // Whether the card may ask for a classification: the settings' `habilitado` where they
    // exist; none without them while a demonstration can be asked; false when it cannot, the
    // portal's customer id being unknown, so that no product shows a card that can only fail.
    std::optional<bool> classificacaoHabilitada() const;

    // The product as the service knows it.
    static ProdutoDorvakContract montaProdutoDorvakContract(const ProdutoDorvakDto& produto);
    // The entry's purchase invoice, or its supplier and date when it has none; "Fornecedor não
    // informado na entrada." without either.
    static NotaEntradaDorvakContract montaNotaEntradaDorvakContract(const EntradaDto& entrada);

private:
    struct DadosIntegracao {
        DadosEmpresaDto empresa;
        std::optional<qint64> idClientePortal;
    };
    std::optional<qint64> idClientePortal() const { return d_.idClientePortal ? d_.idClientePortal() : std::nullopt; }
    // The company's data ("Dados da empresa não encontrados." without them) and portal id.
    DadosIntegracao loadDadosIntegracao() const;
    // The portal id; without it, fails saying what cannot be done.
    static qint64 idClientePortalObrigatorio(const std::optional<qint64>& id, const char* paraQue);
    QList<ProdutoDorvakContract> getProdutosContracts(const QStringList& ids) const;
    // Who the company is and how large its product base is, for a demonstration.
    ClassificacaoFiscalDemonstracao clienteDemonstracao() const;

    Dependencias d_;
};

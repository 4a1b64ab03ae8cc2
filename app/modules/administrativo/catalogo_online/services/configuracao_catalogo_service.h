#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_formas_pagamento_service.h"
#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/polling/polling.h"

class ICatalogoOnlineApi;
class ProdutoService;

// The online catalogue and digital menu settings. A save checks that the catalogue can be paid
// and that its sub-domain is well formed and free, sends the record to the centralised base
// while it is active, publishes or withdraws the sub-domain on the catalogue platform, and only
// then writes the row and its opening hours in one short transaction: nobody waits on the
// database while a server answers, and any failure leaves the row as it was. After the commit
// it silences the catalogue's order alert when the catalogue went off, starts or stops this
// device's order poller and hands the sub-domain to the application.
class ConfiguracaoCatalogoService : public WriteThroughService<ConfiguracaoCatalogoDto, ConfiguracaoCatalogoRepositoryLocal> {
public:
    static inline const QString kNenhumDispositivo = QStringLiteral("00000000-0000-0000-0000-000000000000");

    // What a save reaches beyond its table. Each may be empty where nothing of it exists (tools,
    // tests of other parts): without `api` nothing is asked of or published on the platform.
    struct Colaboradores {
        std::shared_ptr<ICatalogoOnlineApi> api;
        std::shared_ptr<ConfiguracaoCatalogoFormasPagamentoService> formasPagamento;
        // The catalogue's order poller, reached on the user-interface thread only.
        std::function<Polling*()> polling;
        // Silences the order alert for the catalogue, which went off; called after the commit.
        std::function<void()> silenciarAvisoSonoro;
        // The sub-domain the platform client sends from now on; called after the commit.
        std::function<void(const QString&)> guardarSubdominio;
        // The company's CPF or CNPJ, none without company data.
        std::function<std::optional<QString>()> cpfCnpj;
        // The products whose channel flags the product choices read and write.
        std::shared_ptr<ProdutoService> produtos;
    };

    explicit ConfiguracaoCatalogoService(std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> repository,
                                         std::shared_ptr<IRecordSincService<ConfiguracaoCatalogoDto>> sinc = nullptr,
                                         Colaboradores colaboradores = {});

    // The first live configuration with its opening hours, or none.
    std::optional<ConfiguracaoCatalogoDto> get() const { return repository().get(); }

    // The whole save (above), the saved record back. What the order intake owns survives a
    // settings page: a record without the last migrated order keeps the stored one, the last
    // imported order never moves back, and the all-zero polling device gives way to the stored
    // one. The poller decision: it starts when the centralised base is active, a channel is on,
    // it is not running and the polling device is this one or nobody; it stops when it runs
    // and both channels are off, the base is inactive or another device (or nobody) polls.
    // Callable on any thread: the poller and the alert are reached on the interface thread.
    ConfiguracaoCatalogoDto saveOrUpdate(const ConfiguracaoCatalogoDto& record);

    // Fails with the reason the sub-domain cannot be used: blank, a broken form rule, or taken.
    void validarSubdominio(const QString& subdominio) const;
    // Whether the platform would give this store the sub-domain (its own counts as free).
    bool subdominioDisponivel(const QString& subdominio) const;
    // Publishes the sub-domain for this company.
    void registrarSubdominio(const QString& subdominio) const;
    // Withdraws it; one the platform does not know counts as withdrawn.
    void removerSubdominio(const QString& subdominio) const;

    // Switches both channels off in the stored row and nothing else, as when the device has
    // been out of sync too long to take orders; a failure is logged and passed on.
    void desativaCatalogoOnline() const;

    // Whether the catalogue shows as always closed: on, blocking orders outside the opening
    // hours, and without one live opening period.
    static bool exibirMensagemLojaFechadaCatalogoOnline(const ConfiguracaoCatalogoDto& dto);

    // The products of each channel's choices, as the product service reads them (the stock and
    // low-stock lists leave multi-flavour products out).
    QList<ProdutoDto> getProdutosVendidoCatalogo() const;
    QList<ProdutoDto> getProdutosNaoVendidoCatalogo() const;
    QList<ProdutoDto> getProdutosExibidosNoMenuDigital() const;
    QList<ProdutoDto> getProdutosNaoExibidosNoMenuDigital() const;
    QList<ProdutoDto> getProdutosEstoqueHabilitadoNoCatalogo() const;
    QList<ProdutoDto> getProdutosEstoqueHabilitadoNoMenuDigital() const;
    QList<ProdutoDto> getProdutosAvisoEscassezHabilitadoNoCatalogo() const;
    // The ids alone of the products each channel never offers, for the product choice to
    // leave out.
    QSet<QString> getIdsProdutosNaoVendidoCatalogo() const;
    QSet<QString> getIdsProdutosNaoExibidosNoMenuDigital() const;
    // How many products the catalogue sells, and the digital menu shows: the count of the first
    // and third lists, none of them read.
    int countProdutosVendidoCatalogo() const;
    int countProdutosExibidosNoMenuDigital() const;

    // The flag of each product as the page set it, nothing else of the products: through the
    // centralised base's partial update while it is active, else in one local transaction. A
    // product no longer sold in the catalogue also loses its catalogue stock control and its
    // low-stock notice; one no longer shown in the digital menu, its menu stock control.
    void salvarProdutosCatalogoOnline(const QList<ProdutoDto>& produtos);
    void salvarProdutosMenuDigital(const QList<ProdutoDto>& produtos);
    void salvarProdutosEstoqueCatalogoOnline(const QList<ProdutoDto>& produtos);
    void salvarProdutosEstoqueMenuDigital(const QList<ProdutoDto>& produtos);
    void salvarProdutosAvisoEscassezCatalogoOnline(const QList<ProdutoDto>& produtos);

protected:
    // The centralised base gives back the record's identity, times and opening hours as it
    // stored them, and the last migrated order when it holds one; every other field stays as sent.
    std::optional<ConfiguracaoCatalogoDto> onPostBaseCentralizada(const ConfiguracaoCatalogoDto& record) override;
    std::optional<ConfiguracaoCatalogoDto> onPutBaseCentralizada(const ConfiguracaoCatalogoDto& record,
                                                                 DatabaseExecutor* txn) override;

private:
    void publicarSubdominio(const std::optional<ConfiguracaoCatalogoDto>& anterior, const ConfiguracaoCatalogoDto& salvo) const;
    void decidirPolling(const ConfiguracaoCatalogoDto& salvo) const;
    ProdutoService& produtos() const;

    Colaboradores c_;
};

#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariantMap>
#include <memory>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"
#include "app/shared/router/route_result.h"
#include "app/shared/stores/observable_store.h"

// What tells one channel's hub from the other's: its name, which switch and which product flag
// it owns, and the texts of its product choice.
struct CanalCatalogo {
    QString nome;
    // True for the online catalogue, false for the digital menu.
    bool catalogoOnline = true;
    QString textoSelecionarProdutos;
};

// The state of a channel's settings hub ("Catálogo Online", "Menu Digital"): the working
// configuration handed to the sub-pages, how many products the channel offers (counted, never
// read: the product choice reads them itself) and whether the centralised base is active. The
// reads run on a worker; everything else lives on the user-interface thread. Only the switch
// saves from the hub (the page's flow), through `salvar` on a worker and `aplicarSalvo` back
// here.
class CanalCatalogoController : public ObservableStore {
    Q_OBJECT
public:
    CanalCatalogoController(std::shared_ptr<ConfiguracaoCatalogoService> service, CanalCatalogo canal);

    const CanalCatalogo& canal() const { return canal_; }
    const std::shared_ptr<ConfiguracaoCatalogoService>& service() const { return service_; }
    const std::shared_ptr<ConfiguracaoCatalogoStore>& configuracaoCatalogo() const { return configuracaoCatalogo_; }
    bool loading() const { return loading_; }
    int qtdProdutos() const { return qtdProdutos_; }
    bool baseCentralizadaAtivada() const;
    // The channel's switch as the working configuration holds it.
    bool habilitado() const;
    // "Nenhum produto selecionado.", "1 produto selecionado.", "12 produtos selecionados.".
    QString produtosDisplay() const;

    // Reads the configuration and counts the channel's products (a fresh store stays when nothing
    // is stored); `loading` is false afterwards also on failure, which is passed on.
    QCoro::Task<> load();

    // The record the switch saves: the working configuration with the channel's flag at
    // `valor`. Switching on without a sub-domain fails with the message for it.
    ConfiguracaoCatalogoDto registroParaHabilitar(bool valor) const;
    // The save itself; blocks, for a worker.
    ConfiguracaoCatalogoDto salvar(const ConfiguracaoCatalogoDto& registro) const;
    // The saved record becomes the working configuration.
    void aplicarSalvo(const ConfiguracaoCatalogoDto& salvo);
    // A sub-page's answer, when it gave a configuration, becomes the working one.
    void aplicarResposta(const RouteAnswer& resposta);

    // Opens the sub-page at the hub's module-relative route and, when `respostaSubstitui`,
    // takes its answer.
    QCoro::Task<> abrir(QString rota, QVariantMap argumentos, bool respostaSubstitui = true);
    // The identification page, on a clone of the configuration.
    QCoro::Task<> identificacao();
    // The product multi-selection, the rows of the channel's products ticked by their own flag;
    // its save stores the flags that changed and the ticked rows are counted as the channel's.
    QCoro::Task<> selecionarProdutos();

    // The argument a sub-page given the store (or a clone of it) reads.
    static QVariantMap argumentoConfiguracao(const std::shared_ptr<ConfiguracaoCatalogoStore>& store);

protected:
    // What else the hub reads while it loads, after the configuration and the count.
    virtual QCoro::Task<> carregarExtras();

private:
    void setLoading(bool valor);
    void setConfiguracaoCatalogo(std::shared_ptr<ConfiguracaoCatalogoStore> store);
    void setQtdProdutos(int qtd);

    std::shared_ptr<ConfiguracaoCatalogoService> service_;
    CanalCatalogo canal_;
    std::shared_ptr<ConfiguracaoCatalogoStore> configuracaoCatalogo_;
    QMetaObject::Connection edicaoNoLugar_;
    bool loading_ = true;
    int qtdProdutos_ = 0;
};

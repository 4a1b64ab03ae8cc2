#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/mesas_comandas/enums/enum_status_mesa_comanda.h"
#include "app/modules/pdv/components/abertura_caixa/abertura_caixa_dialog.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"

class AppController;
class LoadWidget;
class PdvController;
class PdvDialogos;
class PdvPageLandscape;
class PdvPagePortrait;
class PopScopeWidget;
class ProdFotoService;
class QKeyEvent;
class QStackedLayout;
class VendaClienteStore;
class VendaStore;

// The counter's screen: a loading indicator while the counter loads, then the product and
// summary panes side by side when the window is wider than tall, else as two tabs. It owns the
// counter's keys while no text box has the focus: typing goes to the product search, Enter
// adds what was typed, Backspace takes a character back, and digits followed by "*" set the
// next item's quantity. What was typed for it while a sale was being finished reaches it, in
// order, the moment it takes keys again.
class PdvPage : public QWidget {
    Q_OBJECT
public:
    struct Partes {
        std::shared_ptr<PdvController> controller;
        AppController* app = nullptr;
        std::shared_ptr<ProdFotoService> fotos;
        std::shared_ptr<PdvDialogos> dialogos;
        // What the opening dialog opens this device's register through.
        AberturaCaixaDialog::Servicos abertura;
    };

    // `argumentos` holds the route data "tipoVenda", "venda", "vendaCliente" and
    // "statusMesaComanda" (the table's status, as its number); none opens a counter sale.
    PdvPage(Partes partes, const QVariantMap& argumentos, QWidget* parent = nullptr);
    ~PdvPage() override;

    PdvController* controller() const { return controller_.get(); }
    bool landscape() const { return landscape_; }
    PdvPageLandscape* layoutLandscape() const { return landscapeLayout_; }
    PdvPagePortrait* layoutPortrait() const { return portraitLayout_; }

    // The counter's key handling; answers whether the key was taken.
    bool tratarTecla(QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> abrir();
    void refresh();
    void montarLayout();
    void setTextoPesquisa(const QString& texto);
    bool buscaComFoco() const;
    // Visible, loaded and under no dialog.
    bool recebeTeclas() const;
    void entregarTeclasRetidas();
    void agendarEntregaTeclasRetidas();
    void abrirCaixa();
    // A back request: upright in the kiosk, from the order's summary to its products; on the
    // start screen, the exit authorisation; otherwise `descartar`.
    void sair();
    // Leaving the counter (the kiosk's "DESCARTAR"): asks before a changed sale goes.
    void descartar();
    void avancarPagamento();
    void verPagamento();

    std::shared_ptr<PdvController> controller_;
    AppController* app_;
    std::shared_ptr<ProdFotoService> fotos_;
    std::shared_ptr<PdvDialogos> dialogos_;
    AberturaCaixaDialog::Servicos abertura_;
    EnumTipoVenda tipoVenda_ = EnumTipoVenda::negociacao;
    std::shared_ptr<VendaStore> venda_;
    std::shared_ptr<VendaClienteStore> vendaCliente_;
    std::optional<EnumStatusMesaComanda> statusMesaComanda_;
    QStackedLayout* stack_;
    QWidget* carregando_;
    QWidget* conteudo_;
    // The kiosk's start screen, made when the counter first shows it.
    QWidget* inicioAutoatendimento_ = nullptr;
    LoadWidget* overlay_;
    PopScopeWidget* guarda_;
    QWidget* layoutAtual_ = nullptr;
    PdvPageLandscape* landscapeLayout_ = nullptr;
    PdvPagePortrait* portraitLayout_ = nullptr;
    bool landscape_ = true;
    bool aberto_ = false;
    bool montandoLayout_ = false;
};

#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/modules/dashboard/components/grid_modulos.h"

class AppController;
class AutoUpdatePlugin;
class AvisoArmazenamentoStatusCard;
class AvisoConfigNFCePendente;
class DashboardCards;
class DorvakCard;
class CertificadoDigitalDisponivelController;
class DashboardAlertas;
class DashboardManager;
class HideValoresIcon;
class IConfigMesasComandasService;
class QBoxLayout;
class QLabel;
class QToolButton;

// The home screen: the application's name on a bar in the secondary colour with the update
// control, the amounts' eye and the sync status; under it, while someone is logged in, the
// operator's name on the button that logs him out; and, in a centred column of at most 800,
// the storage and sync notices, the grid of the application's areas and the alerts. Which
// pieces show follows the operator's role. Its first showing starts the home screen's load
// and, half a second later, the start-up checks (days in offline contingency, the release
// notes, the certificate's expiry, a newer certificate in the cloud) and, once the load is
// over, the minimum version; every later showing (back from a screen) loads again.
class DashboardPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 800;
    // How far the logout button draws its icon in from its own left edge.
    static constexpr int kRecuoIconeLogout = 12;
    // The update control is a text button only in a landscape window wider than this.
    static constexpr int kLarguraTextoAtualizacao = 495;
    // The start-up checks wait this long after the first showing.
    static constexpr int kAtrasoVerificacoesMs = 500;

    struct Dependencias {
        std::shared_ptr<DashboardManager> manager;
        std::shared_ptr<IConfigMesasComandasService> mesasComandas;
        GridModulos::Autoatendimento autoatendimento;
        // The version service and installer download; none leaves the update out.
        AutoUpdatePlugin* autoUpdate = nullptr;
        std::shared_ptr<CertificadoDigitalDisponivelController> certificado;
    };

    DashboardPage(AppController& app, Dependencias dependencias, QWidget* parent = nullptr);
    ~DashboardPage() override;

    DashboardAlertas* alertas() const { return alertas_; }
    // None when the page was built without their controllers.
    DashboardCards* cards() const { return cards_; }
    DorvakCard* dorvakCard() const { return dorvakCard_; }
    AvisoConfigNFCePendente* avisoConfigNFCePendente() const { return avisoConfigNFCePendente_; }
    AvisoArmazenamentoStatusCard* avisoArmazenamento() const { return avisoArmazenamento_; }
    DashboardManager& manager() const { return *d_.manager; }
    // A load of the home screen is running.
    bool carregando() const { return carregamentos_ > 0; }

    // The update control's action: asks, then downloads under the progress dialog.
    QCoro::Task<> update();
    // The minimum-version check; with the version below it, the dialog that only updates.
    QCoro::Task<> verificaVersaoMinima();
    // The minimum-version dialog's update: the download, its end shown over the dialog.
    static QCoro::Task<> redirecionaParaStore(QPointer<DashboardPage> self);
    // The sync icon's and card's action.
    QCoro::Task<> onPressedSincronizacao();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void applyCustomizacao();
    void applyOperador();
    void applyController();
    void applySincronizacao();
    void applyUpdateControl();
    // Ends the operator's session and starts the route stack again at the login page.
    void logout();
    QCoro::Task<> carregar(bool primeira);
    QCoro::Task<> verificacoesIniciais();
    QCoro::Task<> verificarContingencia();
    void verificarNovidadesVersao();
    QCoro::Task<> verificarValidadeCertificado();
    QCoro::Task<> verificarNovoCertificado();
    // Downloads the installer; a failure is shown.
    QCoro::Task<> getUpdate();

    AppController& app_;
    Dependencias d_;
    bool iniciada_ = false;
    int carregamentos_ = 0;
    QWidget* topBar_;
    QLabel* title_;
    QBoxLayout* barRow_;
    QToolButton* atualizacaoTexto_;
    QToolButton* atualizacaoIcone_;
    HideValoresIcon* hideValores_;
    QToolButton* sincronizacao_;
    QWidget* logoutStrip_;
    QBoxLayout* logoutRow_;
    QToolButton* logout_;
    QBoxLayout* bodyRow_;
    AvisoArmazenamentoStatusCard* avisoArmazenamento_ = nullptr;
    QWidget* sincronizacaoSlot_ = nullptr;
    QBoxLayout* sincronizacaoColumn_ = nullptr;
    QWidget* alertasSlot_ = nullptr;
    DashboardCards* cards_ = nullptr;
    DorvakCard* dorvakCard_ = nullptr;
    AvisoConfigNFCePendente* avisoConfigNFCePendente_ = nullptr;
    DashboardAlertas* alertas_ = nullptr;
};

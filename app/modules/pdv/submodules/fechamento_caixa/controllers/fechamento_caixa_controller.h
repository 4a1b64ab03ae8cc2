#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"
#include "app/modules/comprovante_pdf/receipts/receipt_fechamento_caixa.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/comprovantes_caixa_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/i_fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/fechamento_caixa/stores/fechamento_caixa_store.h"
#include "app/shared/stores/observable_store.h"

class AppController;
class QWidget;
class StepStore;

// One device's cash-register session as the totals page shows it, with the sessions on either
// side of it for browsing, the store's permission settings and the switch that masks the
// totals. It reads and writes sessions only through the session service; a fresh one serves
// every visit of the page, so the totals start masked again for whoever needs authorisation.
class FechamentoCaixaController : public ObservableStore {
    Q_OBJECT

public:
    struct Servicos {
        std::shared_ptr<IFechamentoCaixaService> fechamentoCaixaService;
        std::shared_ptr<ComprovantesCaixaService> comprovantesCaixaService;
        std::shared_ptr<IPermissoesService> permissoesService;
        AppController* appController = nullptr;
        std::shared_ptr<IDadosEmpresaService> dadosEmpresaService{};
    };

    explicit FechamentoCaixaController(Servicos servicos, QObject* parent = nullptr);
    ~FechamentoCaixaController() override;

    // The device whose sessions are shown (this device's when empty) and the name printed on
    // its receipts.
    void setDispositivo(const QString& idDispositivo, const QString& nomeDispositivo);
    const QString& idDispositivo() const { return idDispositivo_; }
    const QString& nomeDispositivo() const { return nomeDispositivo_; }

    bool isLoading() const { return isLoading_; }
    // Never null once loaded: a device without a session shows a placeholder never saved.
    FechamentoCaixaStore* current() const { return current_.get(); }
    const std::optional<FechamentoCaixaDto>& previous() const { return previous_; }
    const std::optional<FechamentoCaixaDto>& next() const { return next_; }
    const std::optional<PermissoesDto>& permissoes() const { return permissoes_; }
    bool enableVisualizacaoTotais() const { return enableVisualizacaoTotais_; }

    bool hasPrevious() const { return previous_.has_value(); }
    bool hasNext() const { return next_.has_value(); }
    bool caixaAberto() const;
    bool hideTotais() const;
    // The masking switch is offered to an operator who is neither administrator nor manager
    // while the store asks for authorisation to see the totals.
    bool exibirBotaoVisualizarTotais() const;

    // The device's latest session (or the placeholder), the permissions and the session before.
    void load();
    // One session back or forward; forward onto the latest re-reads its live totals.
    void sendToPrevious();
    void sendToNext();
    // The opening dialog for the device, then its latest session again.
    QCoro::Task<> abrirCaixaAction(QWidget* context);
    // After the opening dialog: shows the device's latest session again.
    void mostrarCaixaAtual();
    // Refuses movements dated after now, then closes and shows the closed session.
    void fecharCaixa(const QString& idDispositivo);
    void toggleTotaisCaixa() { set(enableVisualizacaoTotais_, !enableVisualizacaoTotais_); }

    // The closing run: the closing step and, when a printer is enabled and the closing
    // receipt is on, the receipt step.
    QList<std::shared_ptr<StepStore>> passosFechamento();
    // The printing of the closing receipt of the session shown, to run off the interface
    // thread (the session is copied now).
    std::function<void()> impressaoFechamento() const;
    // The closing report "Fechamento de caixa" of the session shown; refuses without company.
    ReceiptFechamentoCaixa comprovanteFechamento() const;

private:
    void mostrar(std::unique_ptr<FechamentoCaixaStore> caixa);
    FechamentoCaixaDto placeholder() const;
    QString dispositivo() const;

    Servicos s_;
    QString idDispositivo_;
    QString nomeDispositivo_;
    bool isLoading_ = true;
    std::unique_ptr<FechamentoCaixaStore> current_;
    std::optional<FechamentoCaixaDto> previous_;
    std::optional<FechamentoCaixaDto> next_;
    std::optional<PermissoesDto> permissoes_;
    bool enableVisualizacaoTotais_ = true;
};

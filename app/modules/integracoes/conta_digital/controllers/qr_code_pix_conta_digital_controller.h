#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QWidget>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "app/modules/integracoes/conta_digital/enums/enum_status_analytics.h"
#include "app/modules/integracoes/conta_digital/enums/enum_status_qr_code_pix_conta_digital_dialog.h"
#include "app/modules/integracoes/conta_digital/services/i_conta_digital_service.h"
#include "app/modules/integracoes/conta_digital/stores/conta_digital_cobranca_store.h"
#include "app/shared/time/app_timer.h"

class AppController;
class VendaFormaPagamentoStore;
class VendaStore;

// The state behind one opening of the digital-account PIX dialog: a charge for every PIX
// payment of the sale that still needs one, shown one at a time; the active one is asked for
// every second, one query at a time, and a paid one writes its confirmation into its payment
// (the sale's PIX payment of the charge's code and amount; without one the charge stays
// pending and the failed-query question is asked) and moves on after a 5-second countdown. Every change is told by `changed`; the dialog
// closes on `fechar` (and the options dialog on `fecharOpcoes`). Stale answers (after dispose,
// while loading, cancelling or skipping, or for a charge no longer active and pending) are
// dropped.
class QrCodePixContaDigitalController : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervaloConsultaMs = 1000;
    static constexpr int kSegundosProximaCobranca = 5;

    // The dialog's own cancellation, for the kiosk's answer to a failed query.
    using Cancelamento = std::function<QCoro::Task<>()>;
    // A question titled "Atenção"; true when `confirmar` was chosen.
    using Perguntar = std::function<QCoro::Task<bool>(QWidget* context, QString mensagem, QString confirmar,
                                                      QString cancelar)>;
    struct Dependencias {
        std::shared_ptr<IContaDigitalService> service;
        // The company's name, the application's name and version for the charges.
        const AppController* app = nullptr;
        // Empty: the confirmation dialog, 360 wide.
        Perguntar perguntar{};
    };

    QrCodePixContaDigitalController(bool isAutoatendimento, Cancelamento cancelamento, QString token,
                                    std::shared_ptr<VendaStore> venda, Dependencias dependencias,
                                    QObject* parent = nullptr);
    ~QrCodePixContaDigitalController() override;

    bool isAutoatendimento() const { return isAutoatendimento_; }
    bool copied() const { return copied_; }
    bool isError() const { return isError_; }
    bool isLoading() const { return isLoading_; }
    bool isCanceling() const { return isCanceling_; }
    bool canceladoPeloUsuario() const { return canceladoPeloUsuario_; }
    bool isjumping() const { return isjumping_; }
    const QList<ContaDigitalCobrancaStore*>& contaDigitalCobrancasStore() const { return cobrancas_; }
    int currentIndex() const { return currentIndex_; }
    const QString& mensagemError() const { return mensagemError_; }
    int segundosRestantesProximaCobranca() const { return segundosRestantes_; }
    bool pollingAtivo() const { return polling_.isActive(); }
    // A status query (or the question after its failure) is open.
    bool consultaEmAndamento() const { return consultando_; }

    ContaDigitalCobrancaStore* cobrancaAtiva() const;
    bool isAguardandoPagamento() const;
    bool isUltimaCobranca() const;
    bool podeCancelar() const;
    bool podePularPix() const;
    bool podeIrParaProximaCobranca() const;
    bool qrCodeExpirado() const;
    // "Parcela  <active + 1>/<number of charges>", as the usage reports name a charge.
    QString rotuloCobrancaAtiva() const;

    QCoro::Task<> load(QWidget* context);
    QCoro::Task<> tentarNovamente(QWidget* context);
    QCoro::Task<> criarCobrancas(QWidget* context);
    void startPolling(QWidget* context);
    void iniciarContadorProximaCobranca(QWidget* context);
    void cancelarContadorProximaCobranca();
    void advancePage(QWidget* context);
    QCoro::Task<> gerarNovoQrCode(QWidget* context);
    QCoro::Task<> cancelarCobrancasPendentes();
    QCoro::Task<> pularPix(EnumStatusQrCodePixContaDigitalDialog resultado);

    void setIsCanceling(bool value);
    void setCopied(bool value);
    void dispose();

signals:
    void changed();
    void fechar(EnumStatusQrCodePixContaDigitalDialog resultado);
    void fecharOpcoes();

private:
    QCoro::Task<> consultar(QWidget* context);
    // The sale's PIX payment the charge was made for: its id is the charge's code and its amount
    // the charge's, to the cent. None fails (logged) with "Não foi possível encontrar a forma de
    // pagamento vinculada a cobrança.".
    std::shared_ptr<VendaFormaPagamentoStore> pagamentoDa(const ContaDigitalCobrancaStore& cobranca) const;
    void confirmarPagamento(ContaDigitalCobrancaStore& cobranca, VendaFormaPagamentoStore& pagamento,
                            const ContaDigitalCobrancaStatusDto& status);
    // Cancels the pending and undetermined charges; each is marked cancelled as soon as its own
    // cancellation succeeded, and the first failure is raised.
    QCoro::Task<> cancelarAbertas();
    QList<std::shared_ptr<VendaFormaPagamentoStore>> pagamentosACobrar() const;
    void relatar(EnumStatusAnalytics status) const;
    void setCobrancas(const QList<ContaDigitalCobrancaDto>& cobrancas);
    template <typename T>
    void set(T& campo, T valor) {
        if (campo == valor) return;
        campo = std::move(valor);
        emit changed();
    }

    bool isAutoatendimento_;
    Cancelamento cancelamento_;
    QString token_;
    std::shared_ptr<VendaStore> venda_;
    Dependencias d_;

    AppTimer polling_;
    AppTimer contador_;
    QPointer<QWidget> contexto_;
    bool consultando_ = false;
    bool disposed_ = false;

    bool copied_ = false;
    bool isError_ = false;
    bool isLoading_ = false;
    bool isCanceling_ = false;
    bool canceladoPeloUsuario_ = false;
    bool isjumping_ = false;
    QList<ContaDigitalCobrancaStore*> cobrancas_;
    int currentIndex_ = 0;
    QString mensagemError_ = QStringLiteral(
        "Não foi possível gerar o QR Code para o Pix. Deseja prosseguir utilizando outra forma de pagamento já "
        "configurada?");
    int segundosRestantes_ = 0;
};

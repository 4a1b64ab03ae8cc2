#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/pdv/submodules/fechamento_caixa/controllers/fechamento_caixa_controller.h"

class AppController;
class ButtonWidget;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// "Totais em caixa": one device's session with its times, its total per payment method (cash
// and credit card broken down) and the grand total; browsing the device's sessions, the
// check of one method, printing and sharing a closed session, the eye button where the store
// masks totals and, unless read-only, closing the open register or opening a new one.
class FechamentoCaixaPage : public QWidget {
    Q_OBJECT
public:
    struct Parametros {
        std::optional<QString> idDispositivo{};
        std::optional<QString> nomeDispositivo{};
        bool readOnly = true;
    };

    FechamentoCaixaPage(std::shared_ptr<FechamentoCaixaController> controller, Parametros parametros,
                        AppController* appController, QWidget* parent = nullptr);

    // The route's arguments "id_dispositivo", "nome_dispositivo" and "read_only".
    static Parametros parametrosDe(const QVariantMap& argumentos);

    FechamentoCaixaController& controller() const { return *controller_; }
    bool readOnly() const { return parametros_.readOnly; }

    // The closing flow of "Fechar caixa": confirmation, then the stepper.
    QCoro::Task<> fecharCaixa();
    // Called by the check page's route: opens the check of one payment method.
    using AbrirConferencia = std::function<QCoro::Task<>(QWidget* context, FechamentoCaixaStore& caixa,
                                                         EnumFormaPagamento forma, QString nomeDispositivo)>;
    void setAbrirConferencia(AbrirConferencia abrir) { abrirConferencia_ = std::move(abrir); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void atualizar();
    QWidget* linhaFormaPagamento(const FechamentoCaixaFormaPagamentoStore& total);
    QCoro::Task<> executar(std::function<void()> acao);
    QCoro::Task<> alternarTotais();
    QCoro::Task<> imprimir();
    QCoro::Task<> compartilhar();
    QCoro::Task<> abrirCaixa();

    std::shared_ptr<FechamentoCaixaController> controller_;
    Parametros parametros_;
    AppController* app_;
    AbrirConferencia abrirConferencia_;
    bool carregado_ = false;
    QToolButton* olho_;
    QToolButton* compartilhar_;
    QToolButton* imprimir_;
    QWidget* painel_;
    QVBoxLayout* painelLayout_;
    QPushButton* anterior_;
    QPushButton* proximo_;
    QWidget* rodape_;
    QVBoxLayout* rodapeLayout_;
};

#pragma once

#include <QCoroTask>
#include <QStringList>
#include <functional>

#include "app/shared/components/dialogs/stepper_loading/step_store.h"

// The texts of the NF-e step: sending by default, a batch query where one is asked for.
struct StepNFeRotulos {
    QString label = QStringLiteral("Emitir NF-e");
    QString labelLoading = QStringLiteral("Emitindo NF-e...");
    QString labelSuccess = QStringLiteral("NF-e emitida");
};

// The step that sends an NF-e (or asks SEFAZ for its batch) and, when that fails, offers what
// the operator can repair from the progress dialog: the recipient, when the customer is the
// cause or SEFAZ rejected the recipient's registration ("232"), a rejected document's XML and,
// where the caller opens them, the NF-e settings (none, switched off, an expired certificate)
// or the company data SEFAZ's document cannot do without.
class StepNFe : public StepStore {
    Q_OBJECT
public:
    using Rotulos = StepNFeRotulos;

    // `editarCliente` edits the recipient the next run sends; `trabalho` runs off the
    // user-interface thread like every step's work.
    StepNFe(std::function<QCoro::Task<>()> editarCliente, std::function<void(bool tentarNovamente)> trabalho,
            Rotulos rotulos = {});

    // Opens one of the settings' screens by its route ("/nfe_config", "/dados_empresa") and
    // ends when it closes; the caller asks whatever authorisation opening them needs. The step
    // runs again afterwards.
    using AbrirConfiguracao = std::function<QCoro::Task<>(QString rota)>;
    void setAbrirConfiguracao(AbrirConfiguracao abrir) { abrirConfiguracao_ = std::move(abrir); }

    static inline const QString kRotaNfeConfig = QStringLiteral("/nfe_config");
    static inline const QString kRotaDadosEmpresa = QStringLiteral("/dados_empresa");

    // The repairs the current failure offers, in their order.
    QStringList opcoesMenu() const;
    QWidget* trailOptions(QWidget* parent) override;
    // Runs a repair; `context` shows its failure.
    QCoro::Task<> executarOpcao(QString opcao, QWidget* context);

private:
    const std::function<QCoro::Task<>()> editarCliente_;
    AbrirConfiguracao abrirConfiguracao_;
};

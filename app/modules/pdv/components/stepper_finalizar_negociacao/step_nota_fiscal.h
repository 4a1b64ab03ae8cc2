#pragma once

#include <QCoroTask>
#include <QPointer>
#include <functional>

#include "app/modules/nota_fiscal/enums/enum_modelo.h"
#include "app/modules/pdv/components/stepper_finalizar_negociacao/step_nota_fiscal_trail.h"
#include "app/shared/components/dialogs/stepper_loading/step_store.h"

// The step that issues a sale's NFC-e or NF-e and, when that fails, lets the operator repair the
// cause without leaving the progress dialog: issue it in offline contingency where the error
// and the company's state allow it, fix the settings, the product, the customer or the company
// from its menu, share a rejected document's XML, or (where the caller allows it) go on
// without the document.
class StepNotaFiscal : public StepStore {
    Q_OBJECT
public:
    struct Opcoes {
        EnumModelo modelo = EnumModelo::NFCe;
        // Issues the document; runs off the user-interface thread like every step's work.
        std::function<void(bool tentarNovamente)> emitir;
        // Issues the same document in offline contingency, off the user-interface thread too.
        std::function<void()> emitirOffline;
        bool podePularPasso = false;
        // A failed offline issue still counts as done (after its error is shown).
        bool continuarAposErroOffline = false;
        // The state of the company's address, which may forbid offline issue.
        QString ufEmitente;
        StepNotaFiscalTrail trail;
    };

    explicit StepNotaFiscal(Opcoes opcoes);

    EnumModelo modelo() const { return o_.modelo; }
    bool podeHabilitarEmissaoOffline() const;
    bool podeHabilitarPularPasso() const;
    // The entries of the repair menu the current failure offers, in their order.
    QStringList opcoesMenu() const;

    QWidget* errorDetails(QWidget* parent) override;
    QWidget* trailOptions(QWidget* parent) override;

    // The actions behind the buttons, through the kiosk's exit check; `context` opens dialogs.
    QCoro::Task<> emitirOffline(QWidget* context);
    QCoro::Task<> executarOpcao(QString opcao, QWidget* context);

private:
    void concluir();
    QCoro::Task<> configNotaFiscal();
    QCoro::Task<> editarProduto(QWidget* context);
    QCoro::Task<> pularPasso(QWidget* context);

    const Opcoes o_;
};

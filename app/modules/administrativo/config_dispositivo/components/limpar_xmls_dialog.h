#pragma once

#include <QCoroTask>
#include <QPointer>
#include <functional>

#include "app/modules/administrativo/base_centralizada/enums/enum_periodo_limpeza_xml.h"
#include "app/shared/components/dialogs/dialog_route.h"

class DialogTextButton;
class TextFormFieldWidget;

// "Confirmar limpeza": the operator types the company's CNPJ to clear the old fiscal XML. A
// full storage offers "Tentar novamente", which clears the temporary files first. A tap
// outside does not close it.
class LimparXmlsDialog : public DialogRoute {
    Q_OBJECT
public:
    // Clears with the typed document, telling its progress; gives how many were cleared.
    using Confirmar = std::function<int(const QString& documento, const std::function<void(const QString&)>& progresso)>;

    LimparXmlsDialog(QWidget* context, EnumPeriodoLimpezaXml periodo, double bytes, Confirmar confirmar);

    // Opens the dialog; ends when it has closed.
    static QCoro::Task<> show(QWidget* context, EnumPeriodoLimpezaXml periodo, Confirmar confirmar, double bytes);

    // "Você manterá apenas os XML do último mês." and the like.
    static QString textoPeriodo(EnumPeriodoLimpezaXml periodo);
    // The message of the count cleared.
    static QString textoResultado(int quantidade);

private:
    static QCoro::Task<> confirmar(QPointer<LimparXmlsDialog> dialog);
    static QCoro::Task<> tentarNovamente(QPointer<LimparXmlsDialog> dialog, QString documento);

    Confirmar confirmar_;
    TextFormFieldWidget* documento_ = nullptr;
    bool podeConfirmar_ = false;
};

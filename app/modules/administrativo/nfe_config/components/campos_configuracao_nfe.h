#pragma once

#include <QCoroTask>

#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/modules/administrativo/nfe_config/controllers/nfe_config_controller.h"

class BuscaWidget;
class CheckboxFormField;
class DropDownButtonWidget;
class NumericUpDownFormFieldWidget;
class QCheckBox;
class QLabel;
class TextAreaFormFieldWidget;
class TextFormFieldWidget;

// The NF-e and NFC-e settings fields shared by "Nota fiscal" and the onboarding step: the
// emission switch, the certificate, QR code and CSC, series and last numbers, regime,
// environment, printing options, cancellation reason and additional information. While
// emission is off everything but the switch is greyed and nothing is required.
//
// The switch, certificate, QR version, Id CSC and CSC reach the store at once; the rest when
// the form is saved.
class CamposConfiguracaoNfe : public QWidget {
    Q_OBJECT
public:
    explicit CamposConfiguracaoNfe(std::shared_ptr<NfeConfigController> controller, QWidget* parent = nullptr);

    // Reacts to the switch as a tap on it does; tests and the onboarding page use it.
    QCoro::Task<> alternarEmissao();
    QCoro::Task<> selecionarCertificado();
    // Only while emission is on: asks to take a cloud copy that differs from the settings'.
    QCoro::Task<> verificarNovoCertificadoDigital();
    // Rewrites the certificate, Id CSC and CSC texts from the store.
    void setCertificateCallback(const NfeConfigStore& store);

private:
    QCoro::Task<> serieAlterada(bool nfce, qint64 serie);
    void refresh();

    std::shared_ptr<NfeConfigController> controller_;
    QCheckBox* emissao_;
    BuscaWidget* certificado_;
    DropDownButtonWidget* qrCode_;
    QWidget* linhaCsc_;
    TextFormFieldWidget* idCsc_;
    TextFormFieldWidget* csc_;
    QLabel* tituloNfce_;
    QLabel* tituloNfe_;
    NumericUpDownFormFieldWidget* serieNfce_;
    NumericUpDownFormFieldWidget* ultimoNfce_;
    NumericUpDownFormFieldWidget* serieNfe_;
    NumericUpDownFormFieldWidget* ultimoNfe_;
    DropDownButtonWidget* regime_;
    TextAreaFormFieldWidget* motivoCancelamento_;
    QList<QWidget*> comEmissao_;
    QList<TextFormFieldWidget*> textosComEmissao_;
};

#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>

class AmbienteServidorCloudController;
class QPushButton;
class QVBoxLayout;
class TextFormFieldWidget;

// The local server's address on the working copy of an AmbienteServidorCloudController, with
// its "Testar conexão" button ("Conectado!" for five seconds after a success). Required and
// enabled only while the working environment is a local-network one; made anew, without its
// message, whenever that environment changes.
class InformarIpFormField : public QWidget {
    Q_OBJECT
public:
    explicit InformarIpFormField(AmbienteServidorCloudController& controller,
                                 std::function<void(const QString&)> onChanged = {}, QWidget* parent = nullptr);

    TextFormFieldWidget* field() const { return field_; }
    QPushButton* testarButton() const { return testar_; }
    QCoro::Task<> testarConexao();

private:
    void construirCampo();
    void atualizar();

    AmbienteServidorCloudController& controller_;
    std::function<void(const QString&)> onChanged_;
    QVBoxLayout* column_;
    TextFormFieldWidget* field_ = nullptr;
    QPushButton* testar_ = nullptr;
    int ambienteDoCampo_ = -1;
};

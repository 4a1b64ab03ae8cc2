#pragma once

#include <QCoroTask>
#include <QList>
#include <QWidget>

#include "app/modules/app_config/dtos/app_config_dto.h"
#include <memory>

class AppController;
class CustomizacaoPdvController;
class FormWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;
class TextFormFieldWidget;

// "Customização PDV": this device's counter settings. The check mark saves (after checking
// the limit amount) and closes the page with the saved record; leaving with changes asks
// "Suas alterações não foram salvas." first.
Q_DECLARE_METATYPE(AppConfigDto)

class CustomizacaoPDVPage : public QWidget {
    Q_OBJECT
public:
    CustomizacaoPDVPage(std::shared_ptr<CustomizacaoPdvController> controller, AppController* app,
                        QWidget* parent = nullptr);

private:
    void refresh();
    QWidget* grupo(const QString& titulo, const QString& explicacao, const QString& nota);
    void montarFormasPagamento();
    QCoro::Task<> salvar();
    QCoro::Task<> sair(bool didPop);

    std::shared_ptr<CustomizacaoPdvController> controller_;
    AppController* app_;
    bool fechada_ = false;
    QStackedWidget* corpo_;
    FormWidget* form_;
    QCheckBox* apenasComEstoque_;
    QCheckBox* exibirEstoque_;
    QRadioButton* paginaProdutos_;
    QRadioButton* paginaResumo_;
    QWidget* grupoFiscal_;
    QCheckBox* solicitarCpf_;
    QCheckBox* definirLimite_;
    TextFormFieldWidget* limite_;
    QVBoxLayout* formas_;
    QList<QCheckBox*> checksFormas_;
    QComboBox* formaPadrao_;
};

/*
 * Declares the settings page, a widget that shares ownership of its controller and keeps plain
 * pointers to the child widgets it updates later.
 */
#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/modules/pesagem_automatica/controllers/pesagem_automatica_controller.h"

class DispositivosVinculadosWidget;
class QCheckBox;
class QLabel;
class QToolButton;
class SenhaFormFieldWidget;
class TappableFrame;

// "Vavaved Avavadived": the automatic-weighing app's access password, the products it sells and
// its linked devices.
class PesagemAutomaticaPage : public QWidget {
    Q_OBJECT
public:
    explicit PesagemAutomaticaPage(std::shared_ptr<PesagemAutomaticaController> controller, QWidget* parent = nullptr);

    PesagemAutomaticaController& controller() const { return *controller_; }

private:
    // The parts of a product row that change after it is built. Qt's parent widgets own them, so
    // copying this struct copies pointers and not widgets.
    struct LinhaProduto {
        TappableFrame* frame = nullptr;
        QLabel* descricao = nullptr;
        QToolButton* limpar = nullptr;
        QLabel* seta = nullptr;
    };
    LinhaProduto linhaProduto(bool principal);
    void atualizar();
    void atualizarDispositivos();
    // Static so that it depends on no this after the wait; the QPointer tells whether the page
    // still exists.
    static QCoro::Task<> selecionarProduto(QPointer<PesagemAutomaticaPage> page, bool principal);

    std::shared_ptr<PesagemAutomaticaController> controller_;
    SenhaFormFieldWidget* senha_ = nullptr;
    LinhaProduto principal_;
    LinhaProduto buffetLivre_;
    QCheckBox* habilitarBuffet_ = nullptr;
    DispositivosVinculadosWidget* dispositivos_ = nullptr;
};

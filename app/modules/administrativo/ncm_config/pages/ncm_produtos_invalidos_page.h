#pragma once

#include <QCoroTask>

#include <QWidget>
#include <memory>

#include "app/modules/administrativo/ncm_config/controllers/ncm_produtos_invalidos_controller.h"

class QCheckBox;
class QListView;
class QStackedWidget;
class QToolButton;

// "Verificação de NCM": lists the products whose NCM is not in the NCM table, lets the
// operator give the selected ones one new NCM and saves it; leaving with unsaved changes asks
// first.
class NcmProdutosInvalidosPage : public QWidget {
    Q_OBJECT
public:
    explicit NcmProdutosInvalidosPage(std::shared_ptr<NcmProdutosInvalidosController> controller,
                                      QWidget* parent = nullptr);

    QCoro::Task<> editarNcmSelecionados();
    QCoro::Task<> salvar();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void refresh();
    QCoro::Task<> leave(bool didPop);
    void placeEditButton();

    std::shared_ptr<NcmProdutosInvalidosController> controller_;
    QStackedWidget* body_;
    QCheckBox* todos_;
    QListView* lista_;
    QToolButton* editar_;
};

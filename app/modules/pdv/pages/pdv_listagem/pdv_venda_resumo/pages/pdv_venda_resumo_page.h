#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/pdv/components/menu_lateral_resumo_venda/menu_lateral_resumo_venda_selecionada_widget.h"

class AppBarWidget;
class AppController;
class PdvVendaResumoController;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

// "Negociação Nº …": one stored sale as it was saved (its customer, fiscal document and the
// NF-e issued in its place, the totals with the payments, the lines and the note), with its
// side menu beside it in landscape windows and as a drawer in portrait ones.
class PdvVendaResumoPage : public QWidget {
    Q_OBJECT
public:
    PdvVendaResumoPage(std::shared_ptr<PdvVendaResumoController> controller, AppController* app, QString idVenda,
                       std::optional<bool> podeExibirMenu, MenuLateraResumoVendaSelecionadaWidget::Acoes acoes,
                       QWidget* parent = nullptr);

    PdvVendaResumoController& controller() const { return *controller_; }
    // Whether the menu stands beside the summary and whether it opens as a drawer.
    bool menuAoLado() const;
    bool menuEmGaveta() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> iniciar();
    void atualizar();
    void dispor();
    QWidget* cartoes();
    QWidget* linhas();

    std::shared_ptr<PdvVendaResumoController> controller_;
    AppController* app_;
    QString idVenda_;
    std::optional<bool> podeExibirMenu_;
    bool iniciado_ = false;
    bool gavetaAberta_ = false;
    bool paisagem_ = true;
    AppBarWidget* barra_;
    QToolButton* botaoMenu_;
    QWidget* corpo_;
    QScrollArea* esquerda_;
    QScrollArea* direita_;
    QScrollArea* unica_;
    MenuLateraResumoVendaSelecionadaWidget* menuAoLado_;
    MenuLateraResumoVendaSelecionadaWidget* gaveta_;
    // The dim over the summary while the drawer is open; a tap on it closes the drawer.
    QPushButton* veu_;
    QLabel* carregando_;
};

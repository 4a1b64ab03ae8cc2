#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class EntradaManualCadastroController;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

// The entry's supplier ("Selecionar" or "Alterar"), its lines with their totals and a
// "Remover" each, the entry's "Total" and "Gerência de custos", which `gerenciaCustos` runs
// and which takes presses only while the entry has lines. In small mode "Adicionar produto"
// opens the add panel as a dialog. A line just added is scrolled into view.
class ListagemItensEntradaManualWidget : public QWidget {
    Q_OBJECT
public:
    ListagemItensEntradaManualWidget(EntradaManualCadastroController* controller, bool small,
                                     std::function<void()> selecionarFornecedor, std::function<void()> gerenciaCustos,
                                     QWidget* parent = nullptr);

private:
    void montar();
    void rolarAoFim();

    QPointer<EntradaManualCadastroController> controller_;
    QLabel* fornecedor_;
    QPushButton* selecionar_;
    QStackedWidget* corpo_;
    QScrollArea* rolagem_;
    QVBoxLayout* linhas_;
    QLabel* total_;
    QPushButton* gerenciaCustos_;
    qsizetype mostradas_ = 0;
};

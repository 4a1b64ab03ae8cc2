#pragma once

#include <QFrame>
#include <QPointer>
#include <memory>

class OrdemPagamentoLoadController;
class QLabel;
class QToolButton;
class QWidget;
class VendaStore;

// The card of a sale's payment order in the payment page's list (key "OrdemPagamentoLoadWidget"):
// "Ordem de Pagamento" with the order's status (or the last failure, in red), a progress ring
// while it is checked, a check mark once its payments came in, and otherwise "Tentar
// novamente" and "Excluir" (after its confirmation). It checks a pending order when it is made;
// it is hidden once the order was deleted.
class OrdemPagamentoLoadWidget : public QFrame {
    Q_OBJECT
public:
    OrdemPagamentoLoadWidget(std::shared_ptr<VendaStore> venda, std::shared_ptr<OrdemPagamentoLoadController> controller,
                             QWidget* parent = nullptr);

private:
    void refresh();
    void excluir();

    std::shared_ptr<VendaStore> venda_;
    std::shared_ptr<OrdemPagamentoLoadController> controller_;
    QLabel* icone_;
    QLabel* badge_;
    QLabel* subtitulo_;
    QWidget* progresso_;
    QLabel* concluida_;
    QToolButton* tentarNovamente_;
    QToolButton* excluir_;
};

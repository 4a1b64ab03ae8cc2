#pragma once

#include <QPointer>
#include <QWidget>

class PdvController;
class QLineEdit;
class QPushButton;
class QToolButton;

// The search row of the product pane. While the search shows: "Limpar" and the field, which
// hands each change to the counter 350 ms later (in the order typed), turns digits and "*"
// into the next item's quantity, and adds what it finds on Enter. Otherwise: the search
// button, the next item's quantity chip ("1x") and the grid/list choice; in the kiosk the row
// is empty. The field shows what the counter's search holds whenever the counter changes it.
class BuscaProdutosPdv : public QWidget {
    Q_OBJECT
public:
    explicit BuscaProdutosPdv(PdvController* controller, QWidget* parent = nullptr);

    QLineEdit* campo() const { return campo_; }
    // Gives the field the focus and shows it.
    void abrirBusca();

private:
    void refresh();
    void aoMudarTexto(const QString& texto);
    void aoEnviar();
    void limpar();
    void informarQuantidade();

    QPointer<PdvController> controller_;
    QWidget* linhaBusca_;
    QWidget* linhaAcoes_;
    QLineEdit* campo_;
    QPushButton* chipQuantidade_;
    QToolButton* grade_;
    QToolButton* lista_;
    // The last text this row handed to the counter; a different one there came from elsewhere.
    QString entregue_;
};

#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

class InformarProdutosMultissaborController;
class ProdFotoService;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// The flavour chooser: a header with the title or the search, the product, the limit hint,
// one row per flavour shown (photo, description, price and unit, minus, count, plus), the
// running total and CANCELAR / CONFIRMAR. It fills the window below 450 × 400.
class InformarProdutosMultissabor : public QWidget {
    Q_OBJECT

public:
    // Ends when the chooser closes (cancelled, or confirmed into the sale).
    static QCoro::Task<> show(QWidget* context, std::shared_ptr<InformarProdutosMultissaborController> escolha,
                              std::shared_ptr<ProdFotoService> fotos);
    // Full screen below 450 wide or 400 high.
    static bool telaCheia(const QSize& janela);

    InformarProdutosMultissabor(std::shared_ptr<InformarProdutosMultissaborController> escolha,
                                std::shared_ptr<ProdFotoService> fotos, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void atualizar();
    void redesenharSabores();

    std::shared_ptr<InformarProdutosMultissaborController> escolha_;
    std::shared_ptr<ProdFotoService> fotos_;
    QLabel* titulo_;
    QLineEdit* busca_;
    QToolButton* alternarBusca_;
    QLabel* dica_;
    QVBoxLayout* sabores_;
    QWidget* listaSabores_;
    QLabel* total_;
    QList<QWidget*> linhasDesenhadas_;
    QList<void*> filtradosDesenhados_;
};

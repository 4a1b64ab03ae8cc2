#pragma once

#include <QWidget>
#include <memory>

#include "app/modules/mesas_comandas/submodules/finalizar_atendimentos/controllers/finalizar_atendimentos_controller.h"

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TypeAheadFieldBase;

// "Finalizar atendimentos": tabs and loose services gathered by identifier (typed, picked
// from the suggestions or scanned while the box has no focus) and closed together with F9.
class FinalizarAtendimentosPage : public QWidget {
    Q_OBJECT
public:
    explicit FinalizarAtendimentosPage(std::shared_ptr<FinalizarAtendimentosController> controller,
                                       QWidget* parent = nullptr);

    // Adds the service the text names and clears the box; the error dialog on a failure.
    void submeter(const QString& texto);
    QStringList linhas() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void mostrar();
    QCoro::Task<> finalizar();

    std::shared_ptr<FinalizarAtendimentosController> controller_;
    TypeAheadFieldBase* busca_;
    QStandardItemModel* model_;
    QTableView* lista_;
    QLabel* vazio_;
    QPushButton* finalizar_;
};

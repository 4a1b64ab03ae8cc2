#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

#include "app/modules/mesas_comandas/submodules/localizacao_comanda/controllers/localizacao_comanda_controller.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStandardItemModel;

// "Mesas": picks the table a tab's guests sit at, typed, scanned or touched; the page closes
// answering the table's number. Keys typed while the field is not focused go into it, so a
// barcode reader works at once.
class LocalizacaoComandaPage : public QWidget {
    Q_OBJECT
public:
    explicit LocalizacaoComandaPage(std::shared_ptr<LocalizacaoComandaController> controller, QWidget* parent = nullptr);

    // Looks the text up (a valid EAN-13 first becomes its number) and closes on the table.
    void submeter(const QString& texto);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void carregar();
    void mostrarMesas();
    QCoro::Task<> cadastrarMesas();

    std::shared_ptr<LocalizacaoComandaController> controller_;
    QLineEdit* campo_;
    QListView* grade_;
    QStandardItemModel* model_;
    QWidget* vazio_;
};

#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class BuscaWidget;
class EntidadeBuscaController;
class QVBoxLayout;

// The search box of one entity in a filter panel or form: a caption above a read-only
// `BuscaWidget` that shows the controller's choice and follows every change of it, opens the
// entity's search page on a tap (showing a failure of it in the error dialog) and clears the choice with "Limpar". While the controller
// is not editable the box is greyed, ignores taps and offers no "Limpar"; while it is not
// visible the whole piece is hidden.
class EntidadeBuscaWidget : public QWidget {
    Q_OBJECT
public:
    // `key` names the box (its objectName) for tests and the guided tours.
    EntidadeBuscaWidget(const QString& rotulo, EntidadeBuscaController* controller, const QString& key,
                        QWidget* parent = nullptr);

    BuscaWidget* busca() const { return busca_; }

private:
    void atualizar();
    // Opens the search; a failure of the search page is shown and changes nothing.
    QCoro::Task<> tocar();
    void montarBusca();

    QString rotulo_;
    QString key_;
    QPointer<EntidadeBuscaController> controller_;
    QVBoxLayout* coluna_;
    BuscaWidget* busca_ = nullptr;
    bool buscaEditavel_ = false;
};

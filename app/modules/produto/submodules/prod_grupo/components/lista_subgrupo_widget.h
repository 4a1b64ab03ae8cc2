#pragma once

#include <QCoroTask>

#include <QWidget>
#include <memory>

class ProdGrupoCadastroController;
class QVBoxLayout;

// The subgroup section of the group form: "Subgrupos", one row per live subgroup (a tap
// renames it, "Remover" removes it after asking) and "Adicionar subgrupo". A group has a
// handful of subgroups, so each row is a widget of its own, rebuilt when the group changes.
class ListaSubgrupoWidget : public QWidget {
    Q_OBJECT
public:
    explicit ListaSubgrupoWidget(std::shared_ptr<ProdGrupoCadastroController> controller, QWidget* parent = nullptr);

private:
    void mostrar();
    QCoro::Task<> adicionar();
    QCoro::Task<> renomear(int linha);
    QCoro::Task<> remover(int linha);

    std::shared_ptr<ProdGrupoCadastroController> controller_;
    QVBoxLayout* linhas_;
};

#pragma once

#include <QWidget>
#include <memory>

class EstoqueController;

// The stock home "Estoque": under its title, a line and the activities' entries, each an icon
// and a title that opens the activity above this page.
class EstoquePage : public QWidget {
    Q_OBJECT
public:
    explicit EstoquePage(std::shared_ptr<EstoqueController> controller, QWidget* parent = nullptr);

private:
    std::shared_ptr<EstoqueController> controller_;
};

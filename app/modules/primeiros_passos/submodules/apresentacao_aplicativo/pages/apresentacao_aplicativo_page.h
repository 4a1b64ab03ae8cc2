#pragma once

#include <QWidget>
#include <memory>

class ApresentacaoAplicativoController;

// Where an installation without a registered company lands: activate the company's account
// on this device or restore a backup kept on this computer.
class ApresentacaoAplicativoPage : public QWidget {
    Q_OBJECT
public:
    explicit ApresentacaoAplicativoPage(std::shared_ptr<ApresentacaoAplicativoController> controller,
                                        QWidget* parent = nullptr);

private:
    std::shared_ptr<ApresentacaoAplicativoController> controller_;
};

#pragma once

#include <QCoroTask>

#include <QByteArray>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

// The company's logo under "Logo da empresa" with the hint "Clique sobre a imagem para
// editá-la": a click on the picture offers "Galeria" (pick an image and crop it) and, while a
// logo is shown, "Remover Imagem"; the new bytes, or null bytes for a removed logo, go to
// `onChanged`.
class LogoEmpresaWidget : public QWidget {
    Q_OBJECT
public:
    LogoEmpresaWidget(QByteArray logo, std::function<void(const QByteArray&)> onChanged, QWidget* parent = nullptr);

    void setLogo(const QByteArray& logo);
    const QByteArray& logo() const { return logo_; }
    QToolButton* imagem() const { return imagem_; }

private:
    QCoro::Task<> editar();
    void mostrar();

    QByteArray logo_;
    std::function<void(const QByteArray&)> onChanged_;
    QToolButton* imagem_;
};

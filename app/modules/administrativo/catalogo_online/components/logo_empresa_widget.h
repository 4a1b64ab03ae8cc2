#pragma once

#include <QCoroTask>

#include <QByteArray>
#include <QMargins>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/shared/components/crop/enum_crop_image.h"

class QToolButton;

// An image area the operator fills from the crop page: empty, it shows an add-photo icon with
// its title and subtitle; filled, the image as its fit says. A tap offers "Galeria" (pick and
// crop, in the crop mode given) and, while an image is shown, "Remover Imagem"; the new bytes,
// or null bytes for a removed image, go to the change callback. The defaults are the company
// logo's on the company-data page.
class LogoEmpresaWidget : public QWidget {
    Q_OBJECT
public:
    enum class Ajuste { contain, cover, scaleDown };
    enum class Forma { retangulo, circulo };

    struct Opcoes {
        QString titulo = QStringLiteral("Logo da empresa");
        QString subtitulo = QStringLiteral("Clique sobre a imagem para editá-la");
        Ajuste ajuste = Ajuste::contain;
        QMargins margem{16, 18, 16, 18};
        int altura = 100;
        Forma forma = Forma::retangulo;
        std::optional<EnumCropImage> modoCorte{};
        // The key of the tappable area.
        QString key = QStringLiteral("LogoEmpresaImagem");
        // The crop page's file picker; the system's when empty.
        std::function<QCoro::Task<QStringList>(QString, QStringList, bool)> escolherArquivos{};
    };

    LogoEmpresaWidget(QByteArray logo, std::function<void(const QByteArray&)> onChanged, QWidget* parent = nullptr);
    LogoEmpresaWidget(QByteArray logo, std::function<void(const QByteArray&)> onChanged, Opcoes opcoes,
                      QWidget* parent = nullptr);

    void setLogo(const QByteArray& logo);
    const QByteArray& logo() const { return logo_; }
    QToolButton* imagem() const { return imagem_; }
    void setMargem(const QMargins& margem);
    const Opcoes& opcoes() const { return opcoes_; }

    // What the area shows for an image of the given fit, shape and inner size: the picture
    // scaled and, but for `contain`, clipped to the shape.
    static QPixmap desenhar(const QByteArray& imagem, const Opcoes& opcoes, QSize tamanho);

private:
    QCoro::Task<> editar(QPoint toque);
    void mostrar();

    QByteArray logo_;
    std::function<void(const QByteArray&)> onChanged_;
    Opcoes opcoes_;
    QToolButton* imagem_;
};

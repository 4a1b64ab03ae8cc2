#pragma once

#include <QColor>
#include <QPixmap>

class QWidget;

// The application's one icon set, drawn as vectors at the size asked so they stay sharp at any scale.
namespace AppIcons {

// Any of the icons below: the symbol `size` pixels square, in `color`.
using Icon = QPixmap (*)(int size, const QColor& color);

QPixmap checkCircle(int size, const QColor& color);
QPixmap warningOutline(int size, const QColor& color);
QPixmap warningRounded(int size, const QColor& color);
QPixmap pending(int size, const QColor& color);
QPixmap notificationsOutline(int size, const QColor& color);
QPixmap helpOutline(int size, const QColor& color);
QPixmap printerOff(int size, const QColor& color);
QPixmap moreVert(int size, const QColor& color);
// Three bars, for the side menu a page opens from its bar.
QPixmap menu(int size, const QColor& color);
QPixmap search(int size, const QColor& color);
// A pencil, for editing what it stands beside.
QPixmap edit(int size, const QColor& color);
QPixmap close(int size, const QColor& color);
QPixmap arrowBack(int size, const QColor& color);
QPixmap deleteOutline(int size, const QColor& color);
QPixmap check(int size, const QColor& color);
QPixmap infoOutline(int size, const QColor& color);
QPixmap visibility(int size, const QColor& color);
QPixmap visibilityOff(int size, const QColor& color);
QPixmap share(int size, const QColor& color);
// One stem forking in two: splitting a line of the bill into shares.
QPixmap callSplit(int size, const QColor& color);
QPixmap qrCode(int size, const QColor& color);
// A barcode under a magnifier: a product's data fetched by its barcode.
QPixmap barcodeSearch(int size, const QColor& color);
// Four lines across, close in the middle and apart at the edges.
QPixmap densitySmall(int size, const QColor& color);
QPixmap add(int size, const QColor& color);
QPixmap remove(int size, const QColor& color);
QPixmap backspace(int size, const QColor& color);
QPixmap scooter(int size, const QColor& color);
QPixmap backup(int size, const QColor& color);
QPixmap folderOpen(int size, const QColor& color);
QPixmap cloudDownload(int size, const QColor& color);
QPixmap contentPaste(int size, const QColor& color);
// Two sheets, one over the other: a copy.
QPixmap contentCopy(int size, const QColor& color);
QPixmap errorOutline(int size, const QColor& color);
QPixmap history(int size, const QColor& color);
// A funnel: opens a list's filters.
QPixmap filter(int size, const QColor& color);
// The same funnel filled: some filter is on.
QPixmap filterFilled(int size, const QColor& color);
QPixmap building(int size, const QColor& color);
QPixmap sync(int size, const QColor& color);
QPixmap people(int size, const QColor& color);
QPixmap person(int size, const QColor& color);
QPixmap lock(int size, const QColor& color);
// A door frame with an arrow leaving it.
QPixmap logout(int size, const QColor& color);
QPixmap document(int size, const QColor& color);
QPixmap documentCancelled(int size, const QColor& color);
QPixmap cloudPending(int size, const QColor& color);
QPixmap cloud(int size, const QColor& color);
// A monitor on its stand.
QPixmap desktop(int size, const QColor& color);
// A monitor with a phone before it: the devices of the company.
QPixmap devices(int size, const QColor& color);
// Two stacked server units.
QPixmap server(int size, const QColor& color);
QPixmap tag(int size, const QColor& color);
QPixmap cardMachine(int size, const QColor& color);
QPixmap send(int size, const QColor& color);
QPixmap bank(int size, const QColor& color);
QPixmap pix(int size, const QColor& color);
QPixmap calendar(int size, const QColor& color);
QPixmap store(int size, const QColor& color);
QPixmap shoppingBag(int size, const QColor& color);
QPixmap route(int size, const QColor& color);
QPixmap scale(int size, const QColor& color);
QPixmap table(int size, const QColor& color);
QPixmap kiosk(int size, const QColor& color);
QPixmap folder(int size, const QColor& color);
QPixmap settings(int size, const QColor& color);
QPixmap barChart(int size, const QColor& color);
QPixmap inventory(int size, const QColor& color);
QPixmap forklift(int size, const QColor& color);
QPixmap blocks(int size, const QColor& color);
QPixmap ruler(int size, const QColor& color);
QPixmap truck(int size, const QColor& color);
QPixmap mapPin(int size, const QColor& color);
// A push pin: a value fixed by hand.
QPixmap pushPin(int size, const QColor& color);
QPixmap printer(int size, const QColor& color);
QPixmap receipt(int size, const QColor& color);
QPixmap monitor(int size, const QColor& color);
QPixmap download(int size, const QColor& color);
// A box with an arrow leaving it by its corner: opens somewhere outside the application.
QPixmap openInNew(int size, const QColor& color);
// The tax-data service's own mark, in its colours.
QPixmap fenmar(int size);
QPixmap creditCard(int size, const QColor& color);
// A burger: a meal.
QPixmap meal(int size, const QColor& color);
// A fork and a knife.
QPixmap restaurant(int size, const QColor& color);

// A 40-pixel tile of `color` at 12 % with the icon in `color` at its centre, as menus lead their entries.
QWidget* tile(Icon icon, const QColor& color);

}  // namespace AppIcons

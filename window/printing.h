#pragma once

#include <QImage>
#include <QString>

#include "sheet/worksheet.h"

class QWidget;

// Printing through the system's print dialog, modal over the window: the
// worksheet, or the pictures. Printed to a PDF file ("Print to File" on
// Linux), the file is the same PDF the worksheet's export writes, of the
// pages the dialog chose, made in memory and written whole through
// platform::writeFile; on a printer the pages are painted on it. What goes
// wrong is thrown as a ShownError.
namespace window {

// name is the print job's, and the file's where it prints to a file.
void printWorksheet(QWidget* owner, const sheet::Worksheet& sheet, const QString& name);
// The picture on one A4 page, fitted.
void printPicture(QWidget* owner, const QImage& picture, const QString& name);

}  // namespace window

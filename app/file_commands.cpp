// Open drawing, open dimensioning and save dimensioning: the choosers, the streams, the
// messages the user must see, and what becomes of the caption and the file names.
#include "app/file_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/background_reading.h"
#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/recovery/recovered_drawing.h"
#include "app/recovery/recovery_copy.h"
#include "app/scale_choice.h"
#include "document/drawing.h"
#include "document/drawing_snapshot.h"
#include "document/dxf/write/writer.h"
#include "document/files/drawing_opening.h"
#include "document/files/input_file.h"
#include "document/files/opening_report.h"
#include "platform/cp1250.h"
#include "shapes/metrics.h"

namespace {

// Carries out the file commands on a drawing, its data and its file names, all held by reference.
// An ordinary opening reads into a table and a data copy of its own, and install brings them over
// once the reading has succeeded, so a cancelled or refused file leaves the drawing as it was.
// names_.dimFilePath is the file that save writes to, with lock_ and stamps_ kept in step with it.
// Saving checks the lock, then looks for a change on disk, then writes; a hindrance in the first
// two can lead back to the chooser.
QString warningCaption() { return QCoreApplication::translate("FileCommands", "Opozorilo"); }
constexpr int millimetreUnits = 4;  // the $INSUNITS code of millimetres

// encodeName gives the bytes in which Qt itself passes the name to the file system, so the
// standard streams reach the same file as the Qt classes do.
std::filesystem::path toPath(const QString& name) {
  return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// What the user is told about a file that ended early or held records of no known kind.
QString damagedFileText(const DimensioningReadResult& result) {
  // Without the announced count (the file ends before it) there is no "of M" to tell.
  if (result.recordsExpected == 0)
    return QCoreApplication::translate(
        "FileCommands",
        "Datoteka je poškodovana ali nepopolna: ni bilo mogoče prebrati "
        "nobenega elementa.");
  // The numbers go in by position: 7 records read of 12 announced gives "7 od 12".
  return QCoreApplication::translate(
             "FileCommands",
             "Datoteka je poškodovana ali nepopolna: prebranih je bilo %1 od %2 "
             "elementov.")
      .arg(result.recordsRead)
      .arg(result.recordsExpected);
}

}  // namespace

// Without a slash lastIndexOf gives -1, so mid starts at 0 and the whole path is the title.
QString fileTitleOf(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

QString aboutFile(const QString& path, const QString& text) {
  return fileTitleOf(path) + QStringLiteral("\n\n") + text;
}

// The title of the dimensioning in use comes first. Otherwise the drawing's title lends its name
// with the extension exchanged, so "plan.dxf" proposes "plan" with the dimensioning extension.
// With neither title the proposal is empty.
QString proposedSaveName(const FileNames& names) {
  if (!names.dimFileTitle.isEmpty() || names.drawingFileTitle.isEmpty()) return names.dimFileTitle;
  const QString& title = names.drawingFileTitle;
  // A full stop at position 0 begins a hidden file's name and not an extension, so such a title is
  // kept whole.
  const qsizetype stop = title.lastIndexOf(u'.');
  return (stop > 0 ? title.left(stop) : title) + dottedExtension(FileFormatId::Dimensioning);
}

// Looks for the full stop in the title alone: "/work/a.b/plan" still gets the extension, while
// "/work/plan.txt" stays as typed.
QString withDimensioningSuffix(const QString& path) {
  return fileTitleOf(path).contains(u'.') ? path
                                          : path + dottedExtension(FileFormatId::Dimensioning);
}

// strnlen stops at width, so a field filled to its last byte without a closing zero is not read
// past its end.
QString fieldText(const char* field, int width) {
  return fromCp1250(std::string_view(field, strnlen(field, std::size_t(width))));
}

FileCommands::FileCommands(QWidget* window, TDrawing& drawing, DrawingData& data, FileNames& names)
    : window_(window), drawing_(drawing), data_(data), names_(names) {}

void FileCommands::showFileError(const QString& path) {
  showMessage(window_, QMessageBox::Warning,
              aboutFile(path, QCoreApplication::translate("FileCommands", "Opozorilo")),
              QCoreApplication::translate("FileCommands", "Napaka pri odpiranju datoteke !"));
}

// Runs the beforeReport_ callback, if one is set. It is called when the new drawing and its names
// are in place but before the messages about the file, so the callback's work does not wait for
// the user to close them.
void FileCommands::opened(const QString& path, Opened how) {
  if (beforeReport_) beforeReport_(path, how);
}

FileCommands::Opened FileCommands::openDrawing() {
  FileRequest request = formatRequest(QCoreApplication::translate("FileCommands", "Odpri risbo"),
                                      FileFormatId::DrawingFile, names_.fileName);
  // The request for a single format supplies the suffix and the proposed name; its filter gives
  // way to the one for every drawing format.
  request.filter = drawingFilters();
  const QString chosen = fileChooser().chooseOpen(window_, request);
  if (chosen.isEmpty()) return Opened::nothing;
  return openByContents(chosen);
}

// Opens a file as what the reader finds it to be, whichever filter was picked. A dimensioning
// becomes the file that save writes to; a drawing leaves no such file, so the next save asks for a
// name. A DXF drawing may be read up to three times: as it stands, again as millimetres, and again
// at a scale the user picks.
FileCommands::Opened FileCommands::openByContents(const QString& chosen) {
  if (!isOpenable(chosen)) return Opened::nothing;
  std::ifstream in(toPath(chosen), std::ios::binary);
  if (!in) {
    names_.fileName = chosen;
    names_.drawingFileTitle = fileTitleOf(chosen);
    showFileError(chosen);
    return Opened::nothing;
  }
  // Taken before the reading, so a change made to the file while it is being read still shows as a
  // difference when saving.
  const FileStamp stamp = stampOf(chosen);
  // A DXF drawing goes into the drawing area of the sheet size on screen.
  DxfPlacing placing;
  placing.sheetSize = data_.sheetSize;
  // Read into a table of its own, so the drawing on screen stays until the reading is done.
  TDrawing table(drawing_.layout);
  // A copy, so that a cancelled reading leaves data_ untouched, while whatever the reader does not
  // set keeps its present value.
  DrawingData read = data_;
  DrawingOpening opened;
  const std::string name = chosen.toStdString();
  // Captures by reference: each call reads with the placing and data as they stand at that moment,
  // which is how the later readings take in the user's answers. False means that the result must
  // not be used.
  const auto readAside = [&] {
    return readInBackground(window_, [&](const ReadingControl& control) {
      opened = openingReader()(in, table, read, name, placing, control);
    });
  };
  // Nothing has been changed yet, neither the drawing nor the names, so a plain return is enough.
  if (!readAside()) return Opened::nothing;
  const bool unitsQuestion =
      opened.format == DrawingFormat::Dxf && !opened.refused && opened.dxf.fitsAsMillimetres;
  if (unitsQuestion && beforeQuestion_) beforeQuestion_();
  if (unitsQuestion &&
      showMessage(window_, QMessageBox::Question,
                  aboutFile(chosen, QString::fromStdString(unitsQuestionText(opened.dxfInsunits))),
                  QCoreApplication::translate("FileCommands", "Odpri risbo"),
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
    // Read again as millimetres; the table is replaced once more, still one opening.
    in.clear();
    // The first reading can leave the stream in a failed state, in which seekg would do nothing;
    // hence clear comes before it.
    in.seekg(0);
    placing.insunits = millimetreUnits;
    // Start again from the present data, so that nothing set by the first reading is carried into
    // the second.
    read = data_;
    if (!readAside()) return Opened::nothing;
  }
  // A dimensioning reports its refusal in a status of its own, so both signs are asked before
  // installing. A status of Damaged does not hold it back: the part that was read is shown, and
  // tellDimensioning warns about the rest.
  const bool dimensioningRefused = opened.format == DrawingFormat::Dimensioning &&
                                   opened.dimensioning.status == DimensioningReadStatus::Refused;
  if (!opened.refused && !dimensioningRefused) install(table, read);
  if (opened.format == DrawingFormat::Dimensioning) {
    names_.fileName = chosen;
    names_.dimFileTitle = fileTitleOf(chosen);
    if (!tellDimensioning(chosen, opened.dimensioning)) return Opened::nothing;
    // The drawing now comes from the dimensioning file, so an earlier drawing file no longer
    // counts as a source in isOwnSource.
    names_.drawingFilePath.clear();
    tookDimensioningFile(chosen, stamp);
    return Opened::asDimensioning;
  }
  names_.fileName = chosen;
  names_.drawingFileTitle = fileTitleOf(chosen);
  if (opened.refused) {
    showRefusedFile(chosen);
    return Opened::nothing;
  }
  // With dimFilePath empty, save goes to the chooser and cannot write over the dimensioning that
  // was open before. The path is cleared ahead of followDimensioningFile, which reads it.
  names_.dimFileTitle.clear();
  names_.dimFilePath.clear();
  names_.drawingFilePath = chosen;
  followDimensioningFile(false);
  // The copy in read started from data_ and may have brought the previous drawing's title along.
  data_.drawingTitle[0] = '\0';
  window_->setWindowTitle(names_.fileName);
  // The local variable opened hides the method of that name, hence this->.
  this->opened(chosen, Opened::asDrawing);
  if (opened.report.empty()) return Opened::asDrawing;
  // A DXF drawing placed on the sheet by the program (not kept where the file has it) is
  // offered the other scales at which it fits.
  const bool placed = opened.format == DrawingFormat::Dxf &&
                      (opened.dxf.moved || !(opened.dxf.scale == DrawingScale{}));
  const std::vector<DrawingScale> others =
      placed ? otherScales(opened.dxf.fittingScales, drawing_.scale) : std::vector<DrawingScale>{};
  // Only a report of something not read warns; one of what was moved or redrawn informs.
  const QString text = aboutFile(chosen, QString::fromStdString(opened.report));
  const QMessageBox::Icon icon =
      opened.reportWarns ? QMessageBox::Warning : QMessageBox::Information;
  const QString caption = opened.reportWarns
                              ? warningCaption()
                              : QCoreApplication::translate("FileCommands", "Odprta risba");
  // With no other scale to offer, a plain message is enough; otherwise askScale shows the same
  // text and caption together with the choice.
  if (others.empty()) {
    showMessage(window_, icon, text, caption);
    return Opened::asDrawing;
  }
  const std::optional<DrawingScale> scale =
      askScale(window_, icon, text, caption, drawing_.scale, others);
  if (!scale) return Opened::asDrawing;
  // Read again at the chosen scale: the table is replaced once more, still one opening.
  in.clear();
  in.seekg(0);
  // placing still holds the insunits set after the units question, so a drawing accepted as
  // millimetres is read as such again without a second question.
  placing.scale = *scale;
  read = data_;
  // The first reading is already installed and stays in use if this one is cancelled or refused,
  // so the result is still an opened drawing.
  if (!readAside() || opened.refused) return Opened::asDrawing;
  install(table, read);
  this->opened(chosen, Opened::asDrawing);
  // The new scale can change the report, so a warning is shown afresh; a report that merely
  // informs is not repeated.
  if (opened.reportWarns) {
    showMessage(window_, QMessageBox::Warning,
                aboutFile(chosen, QString::fromStdString(opened.report)), warningCaption());
  }
  return Opened::asDrawing;
}

// Clears the two names used for display and proposals but leaves dimFilePath alone, so after a
// cancelled choice save still knows its file.
bool FileCommands::openDimensioning() {
  names_.fileName.clear();
  names_.dimFileTitle.clear();
  const QString chosen = fileChooser().chooseOpen(
      window_, formatRequest(QCoreApplication::translate("FileCommands", "Odpri zelbanje"),
                             FileFormatId::Dimensioning, QString()));
  if (chosen.isEmpty()) return false;
  return openDimensioningAt(chosen);
}

// Reads the file as a dimensioning whatever its name, without trying the other formats as
// openByContents does. Returns true also for a damaged file, of which the readable part is
// installed.
bool FileCommands::openDimensioningAt(const QString& chosen) {
  names_.fileName = chosen;
  names_.dimFileTitle = fileTitleOf(chosen);

  if (!isOpenable(chosen)) return false;
  // As in openByContents, the stamp is taken before the reading, so that a later change is not
  // missed.
  const FileStamp stamp = stampOf(chosen);
  std::ifstream in(toPath(chosen), std::ios::binary);
  if (!in) {
    showFileError(chosen);
    return false;
  }
  TDrawing table(drawing_.layout);
  DrawingData read = data_;
  DimensioningReadResult result;
  if (!readInBackground(
          window_, [&](const ReadingControl&) { result = table.readDimensioningFile(in, read); }))
    return false;
  if (result.status != DimensioningReadStatus::Refused) install(table, read);
  if (!tellDimensioning(chosen, result)) return false;
  names_.drawingFilePath.clear();
  tookDimensioningFile(chosen, stamp);
  return true;
}

// Expects install to have run unless the file was refused, since the caption is taken from data_;
// after a refusal it is thus the title of the drawing that stayed. A file can bring two messages,
// one about damage and one with the reader's report. False means refused.
bool FileCommands::tellDimensioning(const QString& path, const DimensioningReadResult& result) {
  const bool refused = result.status == DimensioningReadStatus::Refused;
  window_->setWindowTitle(fieldText(data_.drawingTitle, sizeof data_.drawingTitle));
  if (refused) {
    showRefusedFile(path);
    return false;
  }
  opened(path, Opened::asDimensioning);
  if (result.status == DimensioningReadStatus::Damaged)
    showMessage(window_, QMessageBox::Warning, aboutFile(path, damagedFileText(result)),
                warningCaption());
  if (const std::string report = dimensioningReportText(result); !report.empty())
    showMessage(window_, QMessageBox::Warning, aboutFile(path, QString::fromStdString(report)),
                warningCaption());
  return true;
}

// An empty answer from notARegularFile lets the file through. Otherwise the user has already been
// told when this returns false, so the callers just leave.
bool FileCommands::isOpenable(const QString& path) {
  if (notARegularFile(toPath(path)).empty()) return true;
  showMessage(window_, QMessageBox::Warning,
              aboutFile(path, QString::fromStdString(notARegularFileReport())), warningCaption());
  return false;
}

void FileCommands::showRefusedFile(const QString& path) {
  showMessage(
      window_, QMessageBox::Critical,
      aboutFile(path, QCoreApplication::translate(
                          "FileCommands", "Vsebina datoteke ni zapisana v pravilnem formatu !")),
      warningCaption());
}

// Replaces the contents of drawing_ and data_ and not the objects, since both are references to
// objects owned elsewhere. Going through a single snapshot makes the whole table arrive in one
// step.
void FileCommands::install(const TDrawing& table, const DrawingData& read) {
  restoreSnapshot(takeSnapshot(table, read), drawing_, data_);
}

// The absolute path goes into the names, the stamps and the lock, so they keep meaning the same
// file if the current directory changes: "plan.zel" given in /work becomes "/work/plan.zel".
FileCommands::Opened FileCommands::openFile(const QString& path) {
  return openByContents(QFileInfo(path).absoluteFilePath());
}

// Reads straight into the drawing, without a table of its own, and then restores names and caption
// from info instead of deriving them from the copy's path. The next save therefore goes to the
// file the user was working on and not to the recovery copy.
bool FileCommands::openRecoveryCopy(const QString& path, const RecoveryInfo& info) {
  if (!readRecoveryCopy(path, info.loadedCount, drawing_, data_)) {
    showRefusedFile(path);
    return false;
  }
  names_.dimFileTitle = info.target.isEmpty() ? QString() : fileTitleOf(info.target);
  names_.drawingFileTitle = info.drawingFile;
  names_.fileName = info.target;
  window_->setWindowTitle(info.caption);
  // The file as the killed program last knew it, so a change since is noticed at saving.
  if (info.target.isEmpty()) {
    // There was no dimensioning file yet, so save will ask for a name.
    names_.dimFilePath.clear();
    followDimensioningFile(false);
  } else {
    tookDimensioningFile(info.target, FileStamp::fromText(info.targetStamp));
  }
  return true;
}

bool FileCommands::saveDimensioning() {
  const QString chosen = fileChooser().chooseSave(
      window_, formatRequest(QCoreApplication::translate("FileCommands", "Shrani zelbanje"),
                             FileFormatId::Dimensioning, proposedSaveName(names_)));
  if (chosen.isEmpty()) return false;
  // The extension is completed before the lock is checked, so that lock, stamp and writing all
  // concern the same name.
  const QString target = withDimensioningSuffix(chosen);
  if (const QString why = heldElsewhere(target); !why.isEmpty()) {
    showMessage(window_, QMessageBox::Information, why,
                QCoreApplication::translate("FileCommands", "Shrani zelbanje"));
    // Asks again until a name is free or the user cancels, which returns false.
    return saveDimensioning();
  }
  return writeTo(target);
}

// The path is set first because followDimensioningFile reads it from names_. Inserting replaces
// any earlier stamp of the same path.
void FileCommands::tookDimensioningFile(const QString& path, const FileStamp& stamp) {
  names_.dimFilePath = path;
  stamps_.insert(path, stamp);
  followDimensioningFile(true);
}

// Moves lock_ to the present dimFilePath, which may be empty. A file open in another window is
// only reported here; save later turns the user to another name through heldElsewhere. With tell
// false the lock moves without a message, as after a saving.
void FileCommands::followDimensioningFile(bool tell) {
  const DrawingFileLock::State state = lock_.follow(names_.dimFilePath);
  if (!tell) return;
  const QString name = fileTitleOf(names_.dimFilePath);
  if (state == DrawingFileLock::State::elsewhere)
    showMessage(
        window_, QMessageBox::Information,
        QCoreApplication::translate("FileCommands", "Zelbanje »%1« je odprto v drugem oknu (%2).")
            .arg(name, lock_.holder()),
        QStringLiteral("Zelbanje"));
  else if (state == DrawingFileLock::State::impossible)
    showMessage(window_, QMessageBox::Information,
                QCoreApplication::translate(
                    "FileCommands",
                    "Ob zelbanju »%1« ni mogoče narediti zaklepa, zato program ne bo "
                    "opazil, če ga odprete še v drugem oknu.")
                    .arg(name),
                QStringLiteral("Zelbanje"));
}

// Returns the reason to show the user, or an empty text when the name may be used. Where no lock
// can be made the name counts as free, so saving stays possible there.
QString FileCommands::heldElsewhere(const QString& target) {
  DrawingFileLock probe;
  // The present file is asked through lock_ and any other through a probe that ends with this
  // method, so trying a name does not take lock_ off the present file. The holder must come from
  // the same lock that gave the state.
  const DrawingFileLock& lock = target == names_.dimFilePath ? lock_ : probe;
  const DrawingFileLock::State state =
      target == names_.dimFilePath ? lock_.follow(target) : probe.follow(target);
  if (state != DrawingFileLock::State::elsewhere) return QString();
  return QCoreApplication::translate(
             "FileCommands",
             "Zelbanje »%1« je odprto v drugem oknu (%2), zato ga shranite pod drugim imenom.")
      .arg(fileTitleOf(target), lock.holder());
}

// True means that target may be written: it was not read or saved here before, did not exist then,
// or still has the stamp noted. Otherwise the user decides. On false the caller must not write,
// and instead tells whether the data was saved under another name.
bool FileCommands::mayReplaceChanged(const QString& target, bool* instead) {
  const auto known = stamps_.constFind(target);
  if (known == stamps_.constEnd() || !known->exists() || stampOf(target) == *known) return true;
  const QMessageBox::StandardButton answer = askNamed(
      window_, QMessageBox::Warning,
      QCoreApplication::translate(
          "FileCommands",
          "Zelbanje »%1« je bilo na disku spremenjeno, odkar ga je program prebral "
          "ali shranil. Ga res želite nadomestiti?")
          .arg(fileTitleOf(target)),
      QCoreApplication::translate("FileCommands", "Shrani"),
      {{QMessageBox::Save, QCoreApplication::translate("FileCommands", "Shrani pod drugim imenom")},
       {QMessageBox::Yes, QCoreApplication::translate("FileCommands", "Nadomesti")},
       {QMessageBox::Cancel, QCoreApplication::translate("FileCommands", "Prekliči")}});
  if (answer == QMessageBox::Yes) return true;
  *instead = answer == QMessageBox::Save && saveDimensioning();
  return false;
}

// Writes to the known dimensioning file without asking for a name, and falls back to the chooser
// when there is none or when it cannot be replaced where it is.
bool FileCommands::save() {
  if (names_.dimFilePath.isEmpty()) return saveDimensioning();
  if (const QString why = whyNotInPlace(); !why.isEmpty()) {
    showMessage(window_, QMessageBox::Information, why,
                QCoreApplication::translate("FileCommands", "Shrani"));
    return saveDimensioning();
  }
  return writeTo(names_.dimFilePath);
}

QString FileCommands::whyNotInPlace() {
  if (const QString why = heldElsewhere(names_.dimFilePath); !why.isEmpty()) return why;
  const QFileInfo file(names_.dimFilePath);
  // The file is replaced by a new one written beside it, so its folder must take files too.
  const QFileInfo folder(file.absolutePath());
  // isWritable is false for a missing file too, so it is asked only of one that exists; for a file
  // deleted meanwhile the folder alone decides.
  if ((file.exists() && !file.isWritable()) || !folder.isWritable())
    return QCoreApplication::translate(
               "FileCommands",
               "Zelbanja »%1« ni dovoljeno spreminjati, zato ga shranite pod drugim imenom.")
        .arg(file.fileName());
  return QString();
}

// Both ways of saving end here. True means that the data is in a file, though perhaps not in
// target: mayReplaceChanged can go through saveDimensioning, which comes back here with another
// name.
bool FileCommands::writeTo(const QString& target) {
  if (bool instead = false; !mayReplaceChanged(target, &instead)) return instead;
  if (const std::error_code failed = drawing_.writeDimensioningFile(
          toPath(target), data_, drawing_.layout.canvasScale.canvasPixelWidth)) {
    // The writer left any earlier file as it was; keep naming the file that holds the data.
    showFailure(window_,
                aboutFile(target, QCoreApplication::translate(
                                      "FileCommands", "Zelbanja ni bilo mogoče shraniti !")),
                warningCaption(), failed);
    return false;
  }
  names_.fileName = target;
  names_.dimFileTitle = fileTitleOf(target);
  names_.dimFilePath = target;
  // Noted anew after the writing; with the old stamp the program's own saving would look like a
  // change by someone else at the next one.
  stamps_.insert(target, stampOf(target));
  followDimensioningFile(false);
  return true;
}

// "plan.zel" gives "plan-kote" with the DXF extension, so the proposal differs from a source
// called "plan.dxf". The dimensioning's title goes before the drawing's, and without either the
// proposal is empty.
QString dxfNameFor(const FileNames& names) {
  const QString title = names.dimFileTitle.isEmpty() ? names.drawingFileTitle : names.dimFileTitle;
  if (title.isEmpty()) return QString();
  const int dot = title.lastIndexOf(u'.');
  return (dot > 0 ? title.left(dot) : title) + QStringLiteral("-kote") +
         dottedExtension(FileFormatId::Dxf);
}

// equivalent compares the files and not the spelling of their paths, so a link to the source is
// recognised too. For a target that does not exist yet it sets ec and gives false, which is the
// right answer here.
bool FileCommands::isOwnSource(const QString& target) const {
  std::error_code ec;
  for (const QString& source : {names_.drawingFilePath, names_.dimFilePath})
    if (!source.isEmpty() && std::filesystem::equivalent(toPath(target), toPath(source), ec))
      return true;
  return false;
}

// Leaves names_, stamps_ and the lock as they are: an export is a copy, and save goes on writing
// the dimensioning file. Success gives no message.
void FileCommands::exportDxf() {
  const QString chosen = fileChooser().chooseSave(
      window_, formatRequest(QCoreApplication::translate("FileCommands", "Izvozi v DXF"),
                             FileFormatId::Dxf, dxfNameFor(names_)));
  if (chosen.isEmpty()) return;
  const QString target =
      fileTitleOf(chosen).contains(u'.') ? chosen : chosen + dottedExtension(FileFormatId::Dxf);
  // The export keeps less than the drawing it came from: its source is replaced only on a
  // clear yes.
  if (isOwnSource(target) &&
      showMessage(
          window_, QMessageBox::Question,
          QCoreApplication::translate(
              "FileCommands", "To je risba, ki je odprta. Jo res želite nadomestiti z izvozom?"),
          QCoreApplication::translate("FileCommands", "Izvozi v DXF"),
          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  if (const std::error_code failed = writeDxfFile(toPath(target), drawing_)) {
    showFailure(window_,
                aboutFile(target, QCoreApplication::translate(
                                      "FileCommands", "Risbe ni bilo mogoče izvoziti v DXF !")),
                warningCaption(), failed);
  }
}

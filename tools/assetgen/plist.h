#pragma once
// A small writer for XML property lists (the format of the shape and particle files), with
// stable formatting so that the generated files are byte-identical from run to run.

#include <string>

namespace assetgen {

class PlistWriter {
 public:
  PlistWriter();
  void comment(const std::string& text);
  void beginDict();
  void endDict();
  void beginArray();
  void endArray();
  void key(const std::string& name);
  void string(const std::string& value);
  void integer(long long value);
  /// Written with up to nine decimals, trailing zeros dropped.
  void real(double value);
  void boolean(bool value);
  /// Closes the document and returns its text.
  std::string finish();

 private:
  void line(const std::string& text);
  std::string text_;
  int depth_ = 0;
};

/// "{x,y}" with the same number formatting as PlistWriter::real.
std::string pointString(double x, double y);
std::string formatReal(double value);
std::string xmlEscape(const std::string& text);

}  // namespace assetgen

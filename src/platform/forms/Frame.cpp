/*
 * Stores caption and border through SetField, naming the property that changed.
 */
#include "platform/forms/Frame.h"

namespace forms {

void Frame::Caption(const std::string& v) { SetField(caption_, v, Prop::Caption); }
void Frame::BorderStyle(int v) { SetField(borderStyle_, v, Prop::State); }

}  // namespace forms

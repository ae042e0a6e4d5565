#pragma once

typedef struct _cairo cairo_t;

namespace rt {

class TextField;

// Draws a text field with Cairo, in the field's own coordinates (the origin at
// its top-left corner): the background and border when the field has them,
// then, clipped to the box, the lines that show through it at the field's
// scroll, and, while the field has the focus, the selection and an input
// field's caret. The renderer sets up the field's transform, alpha and
// filters around the call; the field itself only holds state.
class TextFieldPainter {
public:
    static void paint(cairo_t* cr, const TextField& field);
};

}  // namespace rt

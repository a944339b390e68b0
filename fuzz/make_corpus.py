#!/usr/bin/env python3
"""Writes the hand-made inputs of fuzz/corpus/: one for each size and
aliasing fault the targets must keep refusing or handling, named after it.
The bytes follow the order in which the targets read their choices
(support/FuzzInput.h): a byte each, words of four bytes, big-endian."""
import os
import struct

EDGES = [0, -1, 1, 2, 3, 2**31 - 1, -2**31, 2**31 - 2, 2**30 - 1, 2**30,
         (2**31 - 1) // 3 + 1, (2**31 - 1) // 4 + 1, 46340, 46341, 65536,
         1 << 30, -31, -32, 1000001, 2000000000]


class Input:
    def __init__(self):
        self.data = bytearray()

    def byte(self, b):
        self.data.append(b & 0xFF)
        return self

    def word(self, w):
        self.data += struct.pack('>I', w & 0xFFFFFFFF)
        return self

    def in_range(self, lo, value):
        return self.word(value - lo)

    def hostile(self, value):
        """A hostile_int: an edge value when it is one, else a small one."""
        if value in EDGES:
            return self.byte(200 + (EDGES.index(value) - 200 % 20) % 20)
        return self.byte(0).in_range(0, value)

    def fill(self, n, b=0x40):
        self.data += bytes([b]) * n
        return self


TYPES = {'none': 0, 'bitonal': 1, 'grey': 2, 'colour': 3, 'bgra': 4}


def class_page(i, allowed, kind, width, height, pixels=0x40, without_pixels=False):
    order = [t for t in range(5) if allowed >> t & 1]
    i.byte(order.index(TYPES[kind]))
    i.in_range(0, width).in_range(0, height)
    stride = {0: 0, 1: (width + 31) // 32 * 4, 2: width, 3: 3 * width, 4: 4 * width}[TYPES[kind]]
    i.fill(stride * height, pixels)
    i.byte(0 if without_pixels else 1)
    i.in_range(1, 300).in_range(1, 300)
    return i


def flat_format(i, channels, two_level):
    i.byte([1, 3, 4, 2, 5, 0, 1, 1].index(channels))
    i.byte(0 if two_level else 1)
    i.in_range(-1, 300).in_range(-1, 300)
    return i


def write(target, name, data):
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(bytes(data))


ALL, PIXELS, BITONAL, GREY = 0x1F, 0x1E, 0x02, 0x04

# correction functions: corners (x, y per corner, each a byte then a value),
# then the source page and the destination.
def corners(i, points, hostile):
    for x, y in points:
        for v in (x, y):
            if hostile:
                i.byte(0).hostile(v)
            else:
                i.byte(1).in_range(-24, v)
    return i


i = corners(Input(), [(0, 0), (2000000000, 0), (2000000000, 2000000000), (0, 2000000000)], True)
write('correction_functions_fuzz', 'corners_2e9_apart', i.data)

for name, channels, two_level, width, height in [
        ('colour_header_int_max_squared', 3, 0, 2**31 - 1, 2**31 - 1),
        ('four_byte_header_int_max_squared', 4, 0, 2**31 - 1, 2**31 - 1),
        ('bitonal_int_max_by_two', 1, 1, 2**31 - 1, 2)]:
    i = corners(Input(), [(0, 0), (9, 0), (9, 9), (0, 9)], False)
    flat_format(i, channels, two_level).byte(2).hostile(width).hostile(height).fill(1)
    # A destination of the corrected size in the source's format.
    i.byte(1).byte(1)
    i.fill(10 * 10 * 4)
    write('correction_functions_fuzz', name, i.data)

# line-segment functions: a grey header beyond 2^31 bytes, a bitonal one.
i = flat_format(Input(), 1, 0).byte(2).hostile(2**31 - 1).hostile(2).fill(1)
flat_format(i, 1, 1).byte(5).in_range(0, 40).in_range(0, 8).fill(40)
write('line_segment_functions_fuzz', 'grey_beyond_int_max_and_bitonal', i.data)

# image container: a step is a page choice, a type, the operation, then its
# own choices. Two read pages and a scratch page come first.
def container_pages(i):
    for _ in range(3):
        class_page(i, ALL, 'grey', 4, 3)
    return i


for name, kind, width, height in [('colour_stride_beyond_int', 'colour', (2**31 - 1) // 3 + 1, 1),
                                  ('four_byte_stride_beyond_int', 'bgra', (2**31 - 1) // 4 + 1, 1),
                                  ('bitonal_width_minus_31', 'bitonal', -31, 4),
                                  ('type_0_width_minus_32', 'none', -32, 4)]:
    i = container_pages(Input()).in_range(1, 3)
    for operation in (0, 6):
        # construct, then reset, with the hostile dimensions
        i.byte(0).byte(TYPES[kind]).byte(operation).hostile(width).hostile(height)
    write('image_container_fuzz', name, i.data)

i = container_pages(Input()).in_range(1, 2)
i.byte(0).byte(TYPES['grey']).byte(0).hostile(6).hostile(5)
# copy assignment, shallow copies and header assignment of a view at row 2
i.byte(0).byte(TYPES['grey']).byte(4).byte(0).byte(1).in_range(-1, 300).in_range(-1, 300)
i.in_range(0, 6).in_range(0, 3).in_range(0, 12).byte(0)
write('image_container_fuzz', 'view_into_its_own_buffer', i.data)

# binarization: two pages, the output, the flags.
i = class_page(Input(), ALL, 'grey', 0, 4)
class_page(i, ALL, 'grey', 3, 3)
i.byte(5).byte(1).byte(0)
write('binarization_fuzz', 'grey_page_of_width_0', i.data)
i = class_page(Input(), ALL, 'colour', 6, 5, 0x90)
class_page(i, ALL, 'grey', 9, 4, 0x20)
i.byte(5).byte(1).byte(0)
write('binarization_fuzz', 'grey_page_after_a_colour_page', i.data)

# components: the type flag, two pages, the flags, then queries.
i = Input().byte(1)
class_page(i, BITONAL | GREY, 'bitonal', 0, 0)
class_page(i, BITONAL | GREY, 'bitonal', 0, 0)
i.byte(1).byte(1)
write('components_fuzz', 'copies_without_components', i.data)
i = Input().byte(1)
class_page(i, BITONAL | GREY, 'grey', 3, 3, 0xFF)
class_page(i, BITONAL | GREY, 'grey', 2, 2)
i.byte(1).byte(1).byte(0).hostile(2**31 - 1)
write('components_fuzz', 'label_image_border_int_max', i.data)

# downsampling: the type flag, the page, the output, the rate, the operation.
for name, rate in [('rate_46341', 46341), ('rate_65536', 65536), ('rate_int_max', 2**31 - 1)]:
    i = Input().byte(1)
    class_page(i, GREY, 'grey', 40, 40).byte(5).byte(0).hostile(rate).byte(3)
    write('downsampling_fuzz', name, i.data)

# mean filters: the type flag, the page, the output, the windows, the choice.
for name, width, height, wx, wy in [('window_1000001_on_1_by_1', 1, 1, 1000001, 1000001),
                                    ('window_int_max_on_3_by_3', 3, 3, 2**31 - 1, 3),
                                    ('window_int_max_on_1_by_1', 1, 1, 2**31 - 1, 2**31 - 1)]:
    i = Input().byte(1)
    class_page(i, GREY, 'grey', width, height).byte(5)
    i.byte(0).hostile(wx).byte(0).hostile(wy).byte(0)
    write('mean_filters_fuzz', name, i.data)

# colour: the page, the output, the operation (3 is the histogram).
for kind in ('bgra', 'colour', 'grey'):
    i = class_page(Input(), ALL, kind, 0, 0).byte(5).byte(3)
    write('colour_fuzz', 'histogram_of_empty_%s_image' % kind, i.data)

# canny and morphology: a plain page each.
i = Input().byte(1)
class_page(i, GREY, 'grey', 12, 9, 0x80).byte(5).byte(1).in_range(0, 20).byte(1).in_range(0, 60)
write('canny_fuzz', 'grey_page', i.data)
i = Input().byte(1)
class_page(i, BITONAL, 'bitonal', 20, 6, 0x5A).byte(0).byte(0).hostile(2**31 - 1).byte(10)
i.byte(0).hostile(2**31 - 1).byte(1)
write('morphology_fuzz', 'iterative_dilation_int_max_times', i.data)
